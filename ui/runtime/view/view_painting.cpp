// View: its visibility, its cached surface and what a change means for the screen.

#include "gfx/canvas.h"
#include "ui/runtime/display/surface.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/images/image_cache.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/view.h"

namespace ui {

void View::SetVisible(bool visible) {
  if (visible != visible_) {
    // Invalidate reaches the window manager only while the view is shown, so the first call serves
    // a view that is being hidden and the second one that is being shown.
    Invalidate();
    visible_ = visible;
    Invalidate();
  }
  Redraw();
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  if (parent_ != nullptr) parent_->LayoutChanged();
}

bool View::IsShown() const {
  if (!visible_) return false;
  return parent_ != nullptr ? parent_->IsShown() : this == Windows().root_view();
}

uint8_t View::EffectiveAlpha() const {
  const uint8_t alpha = looks_.alpha();
  // The product is taken as an int, so it does not overflow a byte. Half of kOpaque under a parent
  // at half gives about a quarter.
  return parent_ != nullptr ? alpha * parent_->EffectiveAlpha() / gfx::kOpaque : alpha;
}

gfx::Rect View::Rotate(const gfx::Rect& screen_area) const {
  return looks_.Rotate(screen_area, placement_.screen_position());
}

void View::SetImageFromPixels(Bytes pixels, const Guid& key) {
  looks_.SetImage(GetImageFromPixels(pixels, width(), height(), key));
}

void View::DropSnapshot() { snapshot_.reset(); }

void View::StartBlurringBackground() { Windows().AddBlurView(*this); }

void View::Redraw() { RequestRepaint(*this); }

void View::MarkDirty() {
  NotifyListeners(ViewChange::Dirty);
  dirty_ = true;
}

void View::Invalidate() {
  if (parent_ != nullptr) parent_->InvalidateSnapshotChain();
  if (IsShown()) Windows().InvalidateViewRect(*this, SubtreeExtent());
}

void View::InvalidateSnapshotChain() {
  for (View* view = this; view != nullptr; view = view->parent_) view->snapshot_.reset();
}

// Everything that the view and its descendants may cover, before the view's own rotation.
gfx::Rect View::SubtreeExtent() const {
  gfx::Rect extent = bounds().Grown(looks_.shadow_size());
  // Without rotation, clipping keeps the children inside the bounds, so bounds from 0 to 100 with
  // a shadow of 5 give -5 to 105 wherever the children reach.
  if (looks_.ClipsChildren() && looks_.rotation() == 0) return extent;
  for (const View& child : Children()) {
    if (child.visible_) extent = extent.Joined(child.Rotate(child.SubtreeExtent()));
  }
  return extent;
}

bool View::IsHiddenOrOffScreen() const {
  if (!visible_) return true;
  const View* root = Windows().root_view();
  if (root == nullptr) return false;
  const gfx::Rect area = bounds();
  // Touching an edge counts as on the screen: against a root 800 wide, a view whose left is 800 is
  // still painted, and one at 801 is not.
  return area.right < 0 || area.left > root->width() || area.bottom < 0 ||
         area.top > root->height();
}

void View::FreeSurfaces() {
  // A view that loses its surface becomes dirty, so that it is painted again once it is back on
  // the screen; one that had none keeps its flag as it was.
  dirty_ = dirty_ || surface_ != nullptr;
  surface_.reset();
  snapshot_.reset();
  for (View& child : Children()) child.FreeSurfaces();
}

CountedSurface& View::EnsureSurface() {
  if (!surface_) surface_ = std::make_unique<CountedSurface>(width(), height());
  return *surface_;
}

std::span<gfx::Pixel> View::TouchPixels() {
  looks_.SetDrawable(true);
  CountedSurface& surface = EnsureSurface();
  gfx::Bitmap* bitmap = surface.Touch(surface.Bounds());
  if (bitmap == nullptr) return {};
  bitmap->SetOpaque(looks_.HasOpaqueSurface());
  return bitmap->Pixels();
}

void View::Paint() {
  if (IsHiddenOrOffScreen()) return FreeSurfaces();
  if (dirty_ && looks_.IsDrawable()) PaintSurface();
  for (View& child : Children()) child.Paint();
}

void View::PaintSurface() {
  CountedSurface& surface = EnsureSurface();
  // Read before the surface is cleared. If the old ink reached 50 and the new ink reaches 30, the
  // area up to 50 must be composed again to remove the rest.
  const gfx::Rect old_ink = surface.Ink();
  gfx::Canvas canvas(surface);
  canvas.Scale(looks_.scale());
  if (looks_.KeepsSurfaceContents()) {
    canvas.FillAll(looks_.background_colour());
  } else {
    surface.Clear(looks_.background_colour());
  }
  if (looks_.DrawsImage() && looks_.image()) {
    canvas.DrawBitmapStretched(*looks_.image(), surface.Bounds());
  }
  if (element_) element_->Paint(canvas);
  // Called for its effect of marking the bitmap opaque; the pixels it returns are not used.
  if (looks_.HasOpaqueSurface()) TouchPixels();

  dirty_ = false;
  const gfx::Rect changed = old_ink.Joined(surface.Ink());
  if (changed.IsEmpty()) return;
  InvalidateSnapshotChain();
  // The ink is in surface coordinates, so it is moved to the view's place on the screen.
  Windows().InvalidateViewRect(
      *this,
      changed.Moved(placement_.screen_x(), placement_.screen_y()).Grown(looks_.shadow_size()));
}

}  // namespace ui
