#include "ui/runtime/view/widget_looks.h"

#include "gfx/transform.h"
#include "ui/runtime/images/image_cache.h"

namespace ui {

void WidgetLooks::SetDrawingFlag(bool& flag, bool on) {
  flag = on;
  drawable_ = drawable_ || on;
  owner_.Redraw();
}

void WidgetLooks::SetClipChildren(bool clip) {
  SetComposition(clip_children_, clip);
  owner_.Redraw();
}

void WidgetLooks::SetBackgroundColour(gfx::Colour colour) {
  background_ = colour;
  SetDrawingFlag(drawable_, true);
}

void WidgetLooks::SetForegroundColour(gfx::Colour colour) {
  foreground_ = colour;
  SetDrawingFlag(drawable_, true);
}

void WidgetLooks::SetImage(Ref<gfx::Bitmap> image) {
  image_ = std::move(image);
  owner_.Redraw();
}

void WidgetLooks::SetImageByGuid(const Guid& file, ImageId id) {
  SetImage(GetImageByGuid(file, id));
}

void WidgetLooks::SetImageByFileName(std::string_view url) { SetImage(GetImageByFileName(url)); }

gfx::Rect WidgetLooks::Rotate(const gfx::Rect& screen_area, gfx::Point origin) const {
  if (rotation_ == 0 || screen_area.IsEmpty()) return screen_area;
  const gfx::PointF pivot =
      gfx::ToPointF({origin.x + rotation_centre_.x, origin.y + rotation_centre_.y});
  // Smoothing spreads a rotated picture by a pixel.
  return gfx::Transform().Rotated(rotation_, pivot).Map(screen_area.Grown(1));
}

void WidgetLooks::SetScale(float scale) {
  scale_ = scale;
  owner_.Redraw();
}

void WidgetLooks::SetColourMatrix(const gfx::ColourMatrix* matrix) {
  colour_matrix_ = matrix ? std::make_unique<gfx::ColourMatrix>(*matrix) : nullptr;
  owner_.DropSnapshot();
  owner_.Invalidate();
}

void WidgetLooks::SetBlurBackground(bool blur) {
  if (blur) owner_.StartBlurringBackground();
  SetComposition(blur_background_, blur);
}

void WidgetLooks::SetSnapshotMode(bool on) {
  owner_.DropSnapshot();
  SetComposition(snapshot_mode_, on);
}

}  // namespace ui
