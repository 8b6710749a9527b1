#pragma once

#include "gfx/bitmap.h"

namespace gfx {

// What a canvas draws on. It takes its memory only when the first pixel is drawn and remembers
// where drawing happened, so that a large, mostly empty surface is cheap to erase and to compose.
class Surface {
 public:
  Surface(int width, int height) : bounds_{0, 0, width, height} {}

  const Rect& Bounds() const { return bounds_; }

  // Every pixel outside this rectangle is transparent.
  const Rect& Ink() const { return ink_; }

  // Null while nothing was ever drawn.
  const Bitmap* GetBitmap() const { return bitmap_.get(); }

  // The pixels, for a caller about to change those in `area`. Null when memory runs out.
  Bitmap* Touch(const Rect& area);

  // Gives every pixel this colour, whatever it was before.
  void Clear(Color color);

 private:
  Rect bounds_;
  Rect ink_;
  Ref<Bitmap> bitmap_;
};

}  // namespace gfx
