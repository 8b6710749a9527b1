// CWidget: its looks, its cached surface and what a change means for the screen.

#include "gfx/canvas.h"
#include "ui/runtime/display/surface.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/images/image_cache.h"
#include "ui/runtime/view/ui_element.h"
#include "ui/runtime/view/widget.h"

namespace ui {

// For a property that changes how the surfaces are put together, but not what is on them.
template <typename T>
void CWidget::SetComposition(T& property, T value) {
  if (property == value) return;
  Invalidate();
  property = value;
  Invalidate();
}

void CWidget::SetDrawingFlag(bool& flag, bool on) {
  flag = on;
  drawable_ = drawable_ || on;
  Redraw();
}

void CWidget::SetVisible(bool visible) {
  SetComposition(visible_, visible);
  Redraw();
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  if (parent_ != nullptr) parent_->LayoutChanged();
}

bool CWidget::IsShown() const {
  if (!visible_) return false;
  return parent_ != nullptr ? parent_->IsShown() : this == GetWindowManager().GetRootView();
}

void CWidget::SetClipChildren(bool clip) {
  SetComposition(clip_children_, clip);
  Redraw();
}

uint8_t CWidget::GetEffectiveAlpha() const {
  return parent_ != nullptr ? alpha_ * parent_->GetEffectiveAlpha() / gfx::kOpaque : alpha_;
}

void CWidget::SetAlpha(uint8_t alpha) { SetComposition(alpha_, alpha); }

void CWidget::SetBackgroundColor(gfx::Color color) {
  background_ = color;
  SetDrawingFlag(drawable_, true);
}

void CWidget::SetForegroundColor(gfx::Color color) {
  foreground_ = color;
  SetDrawingFlag(drawable_, true);
}

void CWidget::SetImage(Ref<gfx::Bitmap> image) {
  image_ = std::move(image);
  Redraw();
}

void CWidget::SetImageByGuid(const Guid& file, ImageId id) { SetImage(GetImageByGuid(file, id)); }

void CWidget::SetImageByFileName(std::string_view url) { SetImage(GetImageByFileName(url)); }

void CWidget::SetImageFromPixels(Bytes pixels, const Guid& key) {
  SetImage(GetImageFromPixels(pixels, width_, height_, key));
}

void CWidget::SetRotation(int degrees) { SetComposition(rotation_, degrees); }

void CWidget::SetRotationCentre(gfx::Point centre) { SetComposition(rotation_centre_, centre); }

gfx::PointF CWidget::PivotOnScreen() const {
  return gfx::ToPointF({GetScreenX() + rotation_centre_.x, GetScreenY() + rotation_centre_.y});
}

gfx::Rect CWidget::Rotate(const gfx::Rect& screen_area) const {
  if (rotation_ == 0 || screen_area.IsEmpty()) return screen_area;
  // Smoothing spreads a rotated picture by a pixel.
  return gfx::Transform().Rotated(rotation_, PivotOnScreen()).Map(screen_area.Grown(1));
}

void CWidget::SetShadowSize(int size) { SetComposition(shadow_size_, size); }

void CWidget::SetScale(float scale) {
  scale_ = scale;
  Redraw();
}

void CWidget::SetColorMatrix(const gfx::ColorMatrix* matrix) {
  color_matrix_ = matrix ? std::make_unique<gfx::ColorMatrix>(*matrix) : nullptr;
  snapshot_.reset();
  Invalidate();
}

void CWidget::SetBlurBackground(bool blur) {
  if (blur) GetWindowManager().AddBlurView(*this);
  SetComposition(blur_background_, blur);
}

void CWidget::SetSnapshotMode(bool on) {
  snapshot_.reset();
  SetComposition(snapshot_mode_, on);
}

void CWidget::Redraw() { RequestRepaint(*this); }

void CWidget::MarkDirty() {
  NotifyListeners(ViewChange::Dirty);
  dirty_ = true;
}

void CWidget::Invalidate() {
  if (parent_ != nullptr) parent_->InvalidateSnapshotChain();
  if (IsShown()) GetWindowManager().InvalidateViewRect(*this, SubtreeExtent());
}

void CWidget::InvalidateSnapshotChain() {
  for (CWidget* view = this; view != nullptr; view = view->parent_) view->snapshot_.reset();
}

// Everything that the view and its descendants may cover, before the view's own rotation.
gfx::Rect CWidget::SubtreeExtent() const {
  gfx::Rect extent = GetBounds().Grown(shadow_size_);
  if (clip_children_ && rotation_ == 0) return extent;
  for (const CWidget& child : Children()) {
    if (child.visible_) extent = extent.Joined(child.Rotate(child.SubtreeExtent()));
  }
  return extent;
}

bool CWidget::IsHiddenOrOffScreen() const {
  if (!visible_) return true;
  const CWidget* root = GetWindowManager().GetRootView();
  if (root == nullptr) return false;
  const gfx::Rect bounds = GetBounds();
  return bounds.right < 0 || bounds.left > root->width_ || bounds.bottom < 0 ||
         bounds.top > root->height_;
}

void CWidget::FreeSurfaces() {
  dirty_ = dirty_ || surface_ != nullptr;
  surface_.reset();
  snapshot_.reset();
  for (CWidget& child : Children()) child.FreeSurfaces();
}

CSurface& CWidget::EnsureSurface() {
  if (!surface_) surface_ = std::make_unique<CSurface>(width_, height_);
  return *surface_;
}

std::span<gfx::Pixel> CWidget::GetPixelBuffer() {
  drawable_ = true;
  CSurface& surface = EnsureSurface();
  gfx::Bitmap* bitmap = surface.Touch(surface.Bounds());
  if (bitmap == nullptr) return {};
  bitmap->SetOpaque(opaque_surface_);
  return bitmap->Pixels();
}

void CWidget::Paint() {
  if (IsHiddenOrOffScreen()) return FreeSurfaces();
  if (dirty_ && drawable_) PaintSurface();
  for (CWidget& child : Children()) child.Paint();
}

void CWidget::PaintSurface() {
  CSurface& surface = EnsureSurface();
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
  GetWindowManager().InvalidateViewRect(
      *this, changed.Moved(GetScreenX(), GetScreenY()).Grown(shadow_size_));
}

}  // namespace ui
