#include "ui/widgets/gestures/pointer_drag.h"

#include <algorithm>

#include "ui/runtime/view/view.h"

namespace ui {

int Limits::Clamp(int value) const {
  if (minimum) value = std::max(value, *minimum);
  return maximum ? std::min(value, *maximum) : value;
}

void PointerDrag::Begin() {
  press_ = Inputs().pointer_position();
  active_ = true;
  StartListening();
}

void PointerDrag::End() {
  active_ = false;
  StopListening();
}

gfx::Point PointerDrag::Travel() const {
  const gfx::Point pointer = Inputs().pointer_position();
  return {pointer.x - press_.x, pointer.y - press_.y};
}

void PointerDrag::OnPointerMove(gfx::Point) {
  if (Inputs().IsLeftButtonHeld()) return Follow();

  // The release got lost: the pressed view died, or a popup took the pointer. Without this the view
  // would stick to the pointer.
  const KeepAlive keep_alive(view_);
  view_.OnPointerUp({});
  End();
}

}  // namespace ui
