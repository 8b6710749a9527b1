// Widget: its looks, its cached surface and what a change means for the screen.

#include "gfx/canvas.h"
#include "ui/runtime/display/surface.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/images/image_cache.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/widget.h"

namespace ui {

// For a property that changes how the surfaces are put together, but not what is on them.
template <typename T>
void Widget::SetComposition(T& property, T value) {
  if (property == value) return;
  Invalidate();
  property = value;
  Invalidate();
}

void Widget::SetDrawingFlag(bool& flag, bool on) {
  flag = on;
  drawable_ = drawable_ || on;
  Redraw();
}

void Widget::SetVisible(bool visible) {
  SetComposition(visible_, visible);
  Redraw();
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  if (parent_ != nullptr) parent_->LayoutChanged();
}

bool Widget::IsShown() const {
  if (!visible_) return false;
  return parent_ != nullptr ? parent_->IsShown() : this == Windows().root_view();
}

void Widget::SetClipChildren(bool clip) {
  SetComposition(clip_children_, clip);
  Redraw();
}

uint8_t Widget::GetEffectiveAlpha() const {
  return parent_ != nullptr ? alpha_ * parent_->GetEffectiveAlpha() / gfx::kOpaque : alpha_;
}

void Widget::SetAlpha(uint8_t alpha) { SetComposition(alpha_, alpha); }

void Widget::SetBackgroundColor(gfx::Color color) {
  background_ = color;
  SetDrawingFlag(drawable_, true);
}

void Widget::SetForegroundColor(gfx::Color color) {
  foreground_ = color;
  SetDrawingFlag(drawable_, true);
}

void Widget::SetImage(Ref<gfx::Bitmap> image) {
  image_ = std::move(image);
  Redraw();
}

void Widget::SetImageByGuid(const Guid& file, ImageId id) { SetImage(GetImageByGuid(file, id)); }

void Widget::SetImageByFileName(std::string_view url) { SetImage(GetImageByFileName(url)); }

void Widget::SetImageFromPixels(Bytes pixels, const Guid& key) {
  SetImage(GetImageFromPixels(pixels, width_, height_, key));
}

void Widget::SetRotation(int degrees) { SetComposition(rotation_, degrees); }

void Widget::SetRotationCentre(gfx::Point centre) { SetComposition(rotation_centre_, centre); }

gfx::PointF Widget::PivotOnScreen() const {
  return gfx::ToPointF({GetScreenX() + rotation_centre_.x, GetScreenY() + rotation_centre_.y});
}

gfx::Rect Widget::Rotate(const gfx::Rect& screen_area) const {
  if (rotation_ == 0 || screen_area.IsEmpty()) return screen_area;
  // Smoothing spreads a rotated picture by a pixel.
  return gfx::Transform().Rotated(rotation_, PivotOnScreen()).Map(screen_area.Grown(1));
}

void Widget::SetShadowSize(int size) { SetComposition(shadow_size_, size); }

void Widget::SetScale(float scale) {
  scale_ = scale;
  Redraw();
}

void Widget::SetColorMatrix(const gfx::ColorMatrix* matrix) {
  color_matrix_ = matrix ? std::make_unique<gfx::ColorMatrix>(*matrix) : nullptr;
  snapshot_.reset();
  Invalidate();
}

void Widget::SetBlurBackground(bool blur) {
  if (blur) Windows().AddBlurView(*this);
  SetComposition(blur_background_, blur);
}

void Widget::SetSnapshotMode(bool on) {
  snapshot_.reset();
  SetComposition(snapshot_mode_, on);
}

void Widget::Redraw() { RequestRepaint(*this); }

void Widget::MarkDirty() {
  NotifyListeners(ViewChange::Dirty);
  dirty_ = true;
}

void Widget::Invalidate() {
  if (parent_ != nullptr) parent_->InvalidateSnapshotChain();
  if (IsShown()) Windows().InvalidateViewRect(*this, SubtreeExtent());
}

void Widget::InvalidateSnapshotChain() {
  for (Widget* view = this; view != nullptr; view = view->parent_) view->snapshot_.reset();
}

// Everything that the view and its descendants may cover, before the view's own rotation.
gfx::Rect Widget::SubtreeExtent() const {
  gfx::Rect extent = GetBounds().Grown(shadow_size_);
  if (clip_children_ && rotation_ == 0) return extent;
  for (const Widget& child : Children()) {
    if (child.visible_) extent = extent.Joined(child.Rotate(child.SubtreeExtent()));
  }
  return extent;
}

bool Widget::IsHiddenOrOffScreen() const {
  if (!visible_) return true;
  const Widget* root = Windows().root_view();
  if (root == nullptr) return false;
  const gfx::Rect bounds = GetBounds();
  return bounds.right < 0 || bounds.left > root->width_ || bounds.bottom < 0 ||
         bounds.top > root->height_;
}

void Widget::FreeSurfaces() {
  dirty_ = dirty_ || surface_ != nullptr;
  surface_.reset();
  snapshot_.reset();
  for (Widget& child : Children()) child.FreeSurfaces();
}

CountedSurface& Widget::EnsureSurface() {
  if (!surface_) surface_ = std::make_unique<CountedSurface>(width_, height_);
  return *surface_;
}

std::span<gfx::Pixel> Widget::GetPixelBuffer() {
  drawable_ = true;
  CountedSurface& surface = EnsureSurface();
  gfx::Bitmap* bitmap = surface.Touch(surface.Bounds());
  if (bitmap == nullptr) return {};
  bitmap->SetOpaque(opaque_surface_);
  return bitmap->Pixels();
}

void Widget::Paint() {
  if (IsHiddenOrOffScreen()) return FreeSurfaces();
  if (dirty_ && drawable_) PaintSurface();
  for (Widget& child : Children()) child.Paint();
}

void Widget::PaintSurface() {
  CountedSurface& surface = EnsureSurface();
  const gfx::Rect old_ink = surface.Ink();
  gfx::Canvas canvas(surface);
  canvas.Scale(scale_);
  if (keep_surface_contents_) {
    canvas.FillAll(background_);
  } else {
    surface.Clear(background_);
  }
  if (draw_image_ && image_) canvas.DrawBitmapStretched(*image_, surface.Bounds());
  if (delegate_) delegate_->Paint(canvas);
  if (opaque_surface_) GetPixelBuffer();

  dirty_ = false;
  const gfx::Rect changed = old_ink.Joined(surface.Ink());
  if (changed.IsEmpty()) return;
  InvalidateSnapshotChain();
  Windows().InvalidateViewRect(*this,
                               changed.Moved(GetScreenX(), GetScreenY()).Grown(shadow_size_));
}

}  // namespace ui
