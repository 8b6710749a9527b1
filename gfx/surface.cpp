#include "gfx/surface.h"

#include "gfx/blend.h"

namespace gfx {

Bitmap* Surface::Touch(const Rect& area) {
  if (!bitmap_) bitmap_ = Bitmap::Create(bounds_.Width(), bounds_.Height());
  if (bitmap_) ink_ = ink_.Joined(area.Intersected(bounds_));
  return bitmap_.get();
}

void Surface::Clear(Color color) {
  const Pixel pixel = Premultiply(color);
  if (pixel != kTransparent) Touch(bounds_);
  if (!bitmap_) return;
  for (int y = ink_.top; y < ink_.bottom; ++y) {
    SetRow(bitmap_->Row(y) + ink_.left, ink_.Width(), pixel);
  }
  bitmap_->SetOpaque(AlphaOf(color) == kOpaque);
  if (pixel == kTransparent) ink_ = {};
}

}  // namespace gfx
