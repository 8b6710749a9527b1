#pragma once

#include "gfx/bitmap.h"

namespace gfx {

// Averages every pixel with those up to 10 away along each axis, repeating the edge pixels, and
// makes it opaque.
void BlurSurface(Bitmap& bitmap);

}  // namespace gfx
