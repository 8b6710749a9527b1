/*
 * Applies changes to a view's looks and tells the owner what they mean for the screen. A change to
 * what the view's own surface shows asks for Redraw; one to how surfaces are combined asks for
 * Invalidate, before and after the change when it goes through SetComposition. Rotate changes
 * nothing: it works out the screen area that a rotated picture covers.
 */
#include "ui/runtime/view/view_looks.h"

#include "gfx/transform.h"
#include "ui/runtime/images/image_cache.h"

namespace ui {

// Turning a flag off leaves the view drawable.
void ViewLooks::SetDrawingFlag(bool& flag, bool on) {
  flag = on;
  drawable_ = drawable_ || on;
  owner_.Redraw();
}

void ViewLooks::SetClipChildren(bool clip) {
  SetComposition(clip_children_, clip);
  owner_.Redraw();
}

void ViewLooks::SetBackgroundColour(gfx::Colour colour) {
  background_ = colour;
  SetDrawingFlag(drawable_, true);
}

void ViewLooks::SetForegroundColour(gfx::Colour colour) {
  foreground_ = colour;
  SetDrawingFlag(drawable_, true);
}

void ViewLooks::SetImage(Ref<gfx::Bitmap> image) {
  image_ = std::move(image);
  owner_.Redraw();
}

void ViewLooks::SetImageByGuid(const Guid& file, ImageId id) { SetImage(GetImageByGuid(file, id)); }

void ViewLooks::SetImageByFileName(std::string_view url) { SetImage(GetImageByFileName(url)); }

gfx::Rect ViewLooks::Rotate(const gfx::Rect& screen_area, gfx::Point origin) const {
  if (rotation_ == 0 || screen_area.IsEmpty()) return screen_area;
  // With the view at (100, 50) and a centre of (20, 10), the pivot is (120, 60) on the screen.
  const gfx::PointF pivot =
      gfx::ToPointF({origin.x + rotation_centre_.x, origin.y + rotation_centre_.y});
  // Smoothing spreads a rotated picture by a pixel.
  return gfx::Transform().Rotated(rotation_, pivot).Map(screen_area.Grown(1));
}

void ViewLooks::SetScale(float scale) {
  scale_ = scale;
  owner_.Redraw();
}

void ViewLooks::SetColourMatrix(const gfx::ColourMatrix* matrix) {
  colour_matrix_ = matrix ? std::make_unique<gfx::ColourMatrix>(*matrix) : nullptr;
  // View::Invalidate drops the ancestors' snapshots but not the view's own, so that one is dropped
  // here.
  owner_.DropSnapshot();
  owner_.Invalidate();
}

void ViewLooks::SetBlurBackground(bool blur) {
  if (blur) owner_.StartBlurringBackground();
  SetComposition(blur_background_, blur);
}

void ViewLooks::SetSnapshotMode(bool on) {
  owner_.DropSnapshot();
  SetComposition(snapshot_mode_, on);
}

}  // namespace ui
