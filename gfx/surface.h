#pragma once

#include <optional>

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

  // Whether every pixel of `area` has the same value. False where the area leaves the ink.
  bool IsUniformIn(const Rect& area) const;

  // Null while nothing was ever drawn.
  const Bitmap* bitmap() const { return bitmap_.get(); }

  // The pixels, for a caller about to change those in `area`; call it before every change. Null
  // when memory runs out.
  Bitmap* Touch(const Rect& area);

  // Gives every pixel this colour, whatever it was before.
  void Clear(Colour colour);

 private:
  // The last answer of IsUniformIn, until the pixels change: a scrolled list asks each frame.
  struct UniformArea {
    Rect area;
    bool uniform = false;
  };

  Rect bounds_;
  Rect ink_;
  Ref<Bitmap> bitmap_;
  mutable std::optional<UniformArea> uniform_area_;
};

}  // namespace gfx
