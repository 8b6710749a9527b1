#pragma once

#include "gfx/bitmap.h"
#include "platform/bytes.h"

namespace gfx {

// Picks the decoder by the file's first bytes: JPEG (JFIF files without restart intervals only),
// PNG, else BMP. Null when that decoder refuses the file.
Ref<Bitmap> DecodeImage(Bytes file);

}  // namespace gfx
