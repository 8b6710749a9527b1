#include "gfx/surface.h"

#include "gfx/blend.h"

namespace gfx {

Bitmap* Surface::Touch(const Rect& area) {
  if (!bitmap_) bitmap_ = Bitmap::Create(bounds_.Width(), bounds_.Height());
  if (bitmap_) ink_ = ink_.Joined(area.Intersected(bounds_));
  return bitmap_.get();
}

void Surface::Erase() {
  if (!bitmap_) return;
  for (int y = ink_.top; y < ink_.bottom; ++y) {
    SetRow(bitmap_->Row(y) + ink_.left, ink_.Width(), kTransparent);
  }
  bitmap_->SetOpaque(false);
  ink_ = {};
}

}  // namespace gfx
