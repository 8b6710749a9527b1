#include "ui/widgets/gestures/drag_mover.h"

#include "ui/runtime/view/view.h"

namespace ui {
namespace {

// Dragging a thumb this far scrolls by the whole height of the content.
constexpr int kThumbTrackLength = 456;
constexpr int kLongestTravelWithoutVelocity = 10;

bool IsShort(int travel) {
  return -kLongestTravelWithoutVelocity <= travel && travel <= kLongestTravelWithoutVelocity;
}

}  // namespace

void DragMover::Press() {
  Begin();
  screen_position_at_press_ = view_.bounds().TopLeft();
  tracker_.Restart(Inputs().pointer_position());
  if (observer_) observer_->OnDragStarted(view_);
}

Velocity DragMover::Release() {
  if (!IsActive()) return {};
  End();
  if (observer_) observer_->OnDragEnded(view_);
  const gfx::Point travel = Travel();
  return IsShort(travel.x) && IsShort(travel.y) ? Velocity{} : tracker_.Average();
}

void DragMover::MoveTo(gfx::Point position) {
  position = bounds_.Clamp(position);
  if (bounds_.AllowsX() && position.x != view_.x()) view_.SetX(position.x);
  if (bounds_.AllowsY() && position.y != view_.y()) view_.SetY(position.y);
}

void DragMover::Follow() {
  gfx::Point travel = Travel();
  if (scaled_vertical_drag_) travel.y = view_.height() * -travel.y / kThumbTrackLength;
  MoveTo({view_.x() + screen_position_at_press_.x + travel.x - view_.placement().screen_x(),
          view_.y() + screen_position_at_press_.y + travel.y - view_.placement().screen_y()});
  tracker_.AddMove(Inputs().pointer_position());
  if (observer_) observer_->OnDragged(view_);
}

}  // namespace ui
