/*
 * Creates a surface's bitmap on first use and tracks the rectangle that drawing has reached. Touch
 * and Clear drop the remembered uniform answer, which IsUniformIn fills in again.
 */
#include "gfx/surface.h"

#include <algorithm>

#include "gfx/blend.h"

namespace gfx {

Bitmap* Surface::Touch(const Rect& area) {
  uniform_area_.reset();
  if (!bitmap_) bitmap_ = Bitmap::Create(bounds_.Width(), bounds_.Height());
  if (bitmap_) ink_ = ink_.Joined(area.Intersected(bounds_));
  return bitmap_.get();
}

void Surface::Clear(Colour colour) {
  uniform_area_.reset();
  const Pixel pixel = Premultiply(colour);
  // Touching everything widens the ink, so the loop below reaches every pixel. A transparent clear
  // only has to erase the old ink and allocates nothing.
  if (pixel != kTransparent) Touch(bounds_);
  if (!bitmap_) return;
  for (int y = ink_.top; y < ink_.bottom; ++y) {
    SetRow(bitmap_->Row(y) + ink_.left, ink_.Width(), pixel);
  }
  bitmap_->SetOpaque(AlphaOf(colour) == kOpaque);
  if (pixel == kTransparent) ink_ = {};
}

bool Surface::IsUniformIn(const Rect& area) const {
  // Contains also rejects an empty area, so the first pixel read below exists.
  if (!bitmap_ || !ink_.Contains(area)) return false;
  if (uniform_area_ && uniform_area_->area == area) return uniform_area_->uniform;
  const Pixel first = bitmap_->At(area.left, area.top);
  bool uniform = true;
  for (int y = area.top; uniform && y < area.bottom; ++y) {
    const Pixel* row = bitmap_->Row(y);
    uniform =
        std::all_of(row + area.left, row + area.right, [first](Pixel p) { return p == first; });
  }
  uniform_area_ = UniformArea{area, uniform};
  return uniform;
}

}  // namespace gfx
