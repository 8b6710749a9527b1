#include "ui/widgets/gestures/drag_resizer.h"

#include <algorithm>

#include "ui/runtime/view/view.h"

namespace ui {

void DragResizer::Press() {
  Begin();
  size_at_press_ = {view_.width(), view_.height()};
}

void DragResizer::Follow() {
  const gfx::Point travel = Travel();
  const gfx::Point size = bounds_.Clamp({size_at_press_.x + travel.x, size_at_press_.y + travel.y});
  if (bounds_.AllowsX()) view_.SetWidth(std::max(size.x, 0));
  if (bounds_.AllowsY()) view_.SetHeight(std::max(size.y, 0));
}

}  // namespace ui
