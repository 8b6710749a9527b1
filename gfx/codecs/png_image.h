#pragma once

#include "gfx/bitmap.h"
#include "platform/bytes.h"

namespace gfx {

bool HasPngSignature(Bytes file);

// Any kind of PNG. Null when the file is damaged, cut short or too large.
Ref<Bitmap> DecodePng(Bytes file);

}  // namespace gfx
