// View: place, size, alignment and fitting.

#include "ui/runtime/display/surface.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/view.h"

namespace ui {

void View::SetX(int x) {
  Move(placement_.x(), x, &ViewPlacement::SetX, ViewChange::X, &Element::OnXChanged);
}

void View::SetY(int y) {
  Move(placement_.y(), y, &ViewPlacement::SetY, ViewChange::Y, &Element::OnYChanged);
}

void View::SetWidth(int width) {
  Resize(placement_.width(), width, &ViewPlacement::SetWidth, ViewChange::Width,
         &Element::OnWidthChanged);
}

void View::SetHeight(int height) {
  Resize(placement_.height(), height, &ViewPlacement::SetHeight, ViewChange::Height,
         &Element::OnHeightChanged);
}

void View::SetPosition(int x, int y) {
  SetX(x);
  SetY(y);
}

void View::SetSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

// The old value comes in by copy, because the setter overwrites it before the comparison.
// Listeners and the element hear even of a call that changes nothing; the parent hears only of a
// real change.
void View::Move(int old_value, int value, PlacementSetter set, ViewChange change,
                ChangeHandlerMethod handler) {
  (placement_.*set)(value);
  FollowOrigin();
  ReportChange(change, handler, old_value != value);
}

void View::Resize(int old_value, int value, PlacementSetter set, ViewChange change,
                  ChangeHandlerMethod handler) {
  const bool changed = old_value != value;
  if (changed) {
    // Invalidated here at the old size and again below at the new one, so that a shrinking view
    // gives up what it covered. The surface must go too, since EnsureSurface makes one of the new
    // size only when there is none.
    Invalidate();
    (placement_.*set)(value);
    surface_.reset();
    snapshot_.reset();
    // The new size may bring the subtree onto the screen.
    UpdateScreenPositions();
  }
  // From here on the steps run even for an unchanged size, so setting the same size again still
  // lays out. The local reference keeps the layout alive should Relayout replace layout_.
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  if (parent_ != nullptr) parent_->LayoutChanged();
  ApplyAlignment();
  Redraw();
  ReportChange(change, handler, changed);
  if (changed) Invalidate();
  if (placement_.KeepsInsideClip()) EnsureInsideClip();
}

void View::ReportChange(ViewChange change, ChangeHandlerMethod handler, bool changed) {
  NotifyListeners(change);
  if (element_) (*element_.*handler)();
  // parent_ is read after the handlers, which may have detached the view. A pinned view still lets
  // its parent fit itself, but false leaves out LayoutChanged.
  if (changed && parent_ != nullptr) parent_->OnChildChanged(!fitting_.IsExcludedFromLayout());
}

gfx::Point View::PlaceOnScreen() const {
  return placement_.PlaceOn(origin_view_ ? origin_view_->placement_.screen_position()
                                         : gfx::Point{});
}

// With its origin at 100, a view moved from x 10 to 15 goes from 110 to 115 on the screen, a shift
// of 5. If the window manager can move the composed pixels, only the ancestors' snapshots are
// dropped; otherwise the old and the new area are both invalidated.
void View::FollowOrigin() {
  const gfx::Point place = PlaceOnScreen();
  const gfx::Point screen_position = placement_.screen_position();
  if (place == screen_position) return;
  const gfx::Point shift{place.x - screen_position.x, place.y - screen_position.y};
  if (Windows().MoveComposedPixels(*this, shift)) {
    if (parent_ != nullptr) parent_->InvalidateSnapshotChain();
    return UpdateScreenPositions();
  }
  Invalidate();
  UpdateScreenPositions();
  Invalidate();
}

void View::UpdateScreenPositions() {
  const bool was_on_screen = IntersectsScreen();
  placement_.SetScreenPosition(PlaceOnScreen());
  // Snapshots leave out what is off the screen.
  if (IntersectsScreen() != was_on_screen) InvalidateSnapshotChain();
  if (dirty_ && looks_.IsDrawable() && !IsHiddenOrOffScreen()) Redraw();
  // The children come after the view's own position is stored, since they normally count from it.
  for (View& child : Children()) child.UpdateScreenPositions();
}

void View::SetOriginView(View* view) {
  origin_view_ = view;
  Redraw();
  SetPosition(placement_.x(), placement_.y());
}

bool View::IntersectsScreen() const {
  const View* root = Windows().root_view();
  return root != nullptr && bounds().Overlaps(root->bounds());
}

void View::SetHorizontalAlignment(Alignment alignment) {
  placement_.SetHorizontalAlignment(alignment);
  ApplyAlignment();
  Redraw();
}

void View::SetVerticalAlignment(Alignment alignment) {
  placement_.SetVerticalAlignment(alignment);
  ApplyAlignment();
  Redraw();
}

void View::ApplyAlignment() {
  // An element that hears of the new x may take the view from its parent.
  if (parent_ != nullptr) {
    // Centred in a parent 200 wide, a view 50 wide gets x 75; aligned to the end with a margin of
    // 10, it gets 140.
    if (const std::optional<int> x = placement_.AlignedX(parent_->width())) SetX(*x);
  }
  if (parent_ != nullptr) {
    if (const std::optional<int> y = placement_.AlignedY(parent_->height())) SetY(*y);
  }
  for (View& child : Children()) child.ApplyAlignment();
}

void View::FitToChildren() {
  if (!fitting_.IsActive()) return;
  // Visible children from 10 to 60 and from 40 to 70 give a right of 70. Without visible children
  // both stay 0, and a fitted width comes down to the margins alone.
  int right = 0;
  int bottom = 0;
  for (const View& child : Children()) {
    if (!child.visible_) continue;
    right = std::max(right, child.x() + child.width());
    bottom = std::max(bottom, child.y() + child.height());
  }
  if (const std::optional<int> fitted = fitting_.FittedWidth(right, width())) SetWidth(*fitted);
  if (const std::optional<int> fitted = fitting_.FittedHeight(bottom, height())) SetHeight(*fitted);
}

void View::OnChildChanged(bool relayout) {
  FitToChildren();
  if (relayout) LayoutChanged();
}

void View::SetLayout(Ref<Layout> layout) {
  if (!layout) return;
  layout_ = layout;
  layout->Relayout(*this);
}

void View::LayoutChanged() {
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  NotifyListeners(ViewChange::Layout);
}

View* View::ClipAncestor() const {
  for (View* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
    if (ancestor->looks_.ClipsChildren()) return ancestor;
  }
  return Windows().root_view();
}

void View::EnsureInsideClip() {
  const View* ancestor = ClipAncestor();
  if (ancestor == nullptr) return;
  const gfx::Rect clip = ancestor->bounds();
  if (clip.Contains(bounds())) return;
  // In a clip from 0 to 100, a view from 80 to 120 shifts by -20. A screen shift can be added to x
  // and y because the origin only offsets them.
  const gfx::Point shift = placement_.ShiftInside(clip);
  SetPosition(placement_.x() + shift.x, placement_.y() + shift.y);
}

}  // namespace ui
