// Widget: place, size, alignment and fitting.

#include "ui/runtime/display/surface.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/widget.h"

namespace ui {
namespace {

int AlignedPosition(Alignment alignment, int margin, int free_space) {
  if (alignment == Alignment::Centre) return free_space / 2;
  return alignment == Alignment::End ? free_space - margin : margin;
}

// How far [start, end) must move to lie inside [low, high); the start wins when it cannot.
int ShiftInto(int start, int end, int low, int high) {
  return start < low ? low - start : std::min(high - end, 0);
}

}  // namespace

void Widget::SetX(int x) { Move(position_.x, x, ViewChange::X, &Element::OnXChanged); }

void Widget::SetY(int y) { Move(position_.y, y, ViewChange::Y, &Element::OnYChanged); }

void Widget::SetWidth(int width) {
  Resize(width_, width, ViewChange::Width, &Element::OnWidthChanged);
}

void Widget::SetHeight(int height) {
  Resize(height_, height, ViewChange::Height, &Element::OnHeightChanged);
}

void Widget::SetPosition(int x, int y) {
  SetX(x);
  SetY(y);
}

void Widget::SetSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

void Widget::Move(int& coordinate, int value, ViewChange change, ChangeHandlerMethod handler) {
  const bool changed = coordinate != value;
  coordinate = value;
  FollowOrigin();
  ReportChange(change, handler, changed);
}

void Widget::Resize(int& side, int value, ViewChange change, ChangeHandlerMethod handler) {
  const bool changed = side != value;
  if (changed) {
    Invalidate();
    side = value;
    surface_.reset();
    snapshot_.reset();
    // The new size may bring the subtree onto the screen.
    UpdateScreenPositions();
  }
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  if (parent_ != nullptr) parent_->LayoutChanged();
  ApplyAlignment();
  Redraw();
  ReportChange(change, handler, changed);
  if (changed) Invalidate();
  if (keep_inside_clip_) EnsureInsideClip();
}

void Widget::ReportChange(ViewChange change, ChangeHandlerMethod handler, bool changed) {
  NotifyListeners(change);
  if (delegate_) (*delegate_.*handler)();
  if (changed && parent_ != nullptr) parent_->OnChildChanged(!excluded_from_layout_);
}

gfx::Point Widget::PlaceOnScreen() const {
  const gfx::Point origin = origin_view_ ? origin_view_->screen_position_ : gfx::Point{};
  return {origin.x + position_.x, origin.y + position_.y};
}

void Widget::FollowOrigin() {
  const gfx::Point place = PlaceOnScreen();
  if (place == screen_position_) return;
  const gfx::Point shift{place.x - screen_position_.x, place.y - screen_position_.y};
  if (Windows().MoveComposedPixels(*this, shift)) {
    if (parent_ != nullptr) parent_->InvalidateSnapshotChain();
    return UpdateScreenPositions();
  }
  Invalidate();
  UpdateScreenPositions();
  Invalidate();
}

void Widget::UpdateScreenPositions() {
  const bool was_on_screen = IntersectsScreen();
  screen_position_ = PlaceOnScreen();
  // Snapshots leave out what is off the screen.
  if (IntersectsScreen() != was_on_screen) InvalidateSnapshotChain();
  if (dirty_ && drawable_ && !IsHiddenOrOffScreen()) Redraw();
  for (Widget& child : Children()) child.UpdateScreenPositions();
}

void Widget::SetOriginView(Widget* view) {
  origin_view_ = view;
  Redraw();
  SetPosition(position_.x, position_.y);
}

bool Widget::IntersectsScreen() const {
  const Widget* root = Windows().root_view();
  return root != nullptr && GetBounds().Overlaps(root->GetBounds());
}

void Widget::SetHorizontalAlignment(Alignment alignment) {
  horizontal_alignment_ = alignment;
  ApplyAlignment();
  Redraw();
}

void Widget::SetVerticalAlignment(Alignment alignment) {
  vertical_alignment_ = alignment;
  ApplyAlignment();
  Redraw();
}

void Widget::ApplyAlignment() {
  if (parent_ != nullptr && horizontal_alignment_ != Alignment::None) {
    SetX(AlignedPosition(horizontal_alignment_, margin_.x, parent_->width_ - width_));
  }
  if (parent_ != nullptr && vertical_alignment_ != Alignment::None) {
    SetY(AlignedPosition(vertical_alignment_, margin_.y, parent_->height_ - height_));
  }
  for (Widget& child : Children()) child.ApplyAlignment();
}

void Widget::FitToChildren() {
  if (!fit_to_children_ && !fit_width_ && !fit_height_) return;
  int right = 0;
  int bottom = 0;
  for (const Widget& child : Children()) {
    if (!child.visible_) continue;
    right = std::max(right, child.position_.x + child.width_);
    bottom = std::max(bottom, child.position_.y + child.height_);
  }
  if (right != width_ && (fit_to_children_ || fit_width_)) SetWidth(width_fit_margins_ + right);
  if (bottom != height_ && (fit_to_children_ || fit_height_)) SetHeight(bottom);
}

void Widget::OnChildChanged(bool relayout) {
  FitToChildren();
  if (relayout) LayoutChanged();
}

void Widget::SetLayout(Ref<Layout> layout) {
  if (!layout) return;
  layout_ = layout;
  layout->Relayout(*this);
}

void Widget::LayoutChanged() {
  if (const Ref<Layout> layout = layout_) layout->Relayout(*this);
  NotifyListeners(ViewChange::Layout);
}

Widget* Widget::ClipAncestor() const {
  for (Widget* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
    if (ancestor->clip_children_) return ancestor;
  }
  return Windows().root_view();
}

void Widget::EnsureInsideClip() {
  const Widget* ancestor = ClipAncestor();
  if (ancestor == nullptr) return;
  const gfx::Rect clip = ancestor->GetBounds();
  const gfx::Rect bounds = GetBounds();
  if (clip.Contains(bounds)) return;
  SetPosition(position_.x + ShiftInto(bounds.left, bounds.right, clip.left, clip.right),
              position_.y + ShiftInto(bounds.top, bounds.bottom, clip.top, clip.bottom));
}

}  // namespace ui
