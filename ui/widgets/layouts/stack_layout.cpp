#include "ui/widgets/layouts/stack_layout.h"

namespace ui {

void StackLayout::Arrange(View& view) {
  int position = stacking.start_offset;
  for (View* child : children_) {
    if (!child->IsVisible() || child->fitting().IsExcludedFromLayout()) continue;
    MoveView(*child, WithCoordinate(stacking.axis, PositionOf(*child), position));
    position += Length(stacking.axis, *child) + stacking.spacing;
  }
  // Hiding or removing the last child moves nothing, so the view would not notice by itself.
  view.FitToChildren();
}

}  // namespace ui
