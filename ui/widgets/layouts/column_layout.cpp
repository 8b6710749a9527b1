#include "ui/widgets/layouts/column_layout.h"

namespace ui {

void ColumnLayout::Arrange(View& view) {
  const Axis axis = stacking.axis;
  int position = stacking.start_offset;
  int extent = 0;
  for (View* child : children_) {
    if (!child->IsVisible()) continue;
    AssignSlot(*child, WithCoordinate(axis, SlotOf(*child), position));
    position += Length(axis, *child);
    extent = position + stacking.start_offset;
    position += stacking.spacing;
  }
  ResizeView(view, WithCoordinate(axis, SizeOf(view), extent));
}

DragBounds ColumnLayout::BoundsFor(const View& view, const View& dragged) const {
  const Axis axis = stacking.axis;
  const gfx::Point slot = SlotOf(dragged);
  const int last = Length(axis, view) - stacking.start_offset - Length(axis, dragged);
  const gfx::Point minimum = WithCoordinate(axis, slot, stacking.start_offset);
  const gfx::Point maximum = WithCoordinate(axis, slot, last);
  return {.x = {minimum.x, maximum.x}, .y = {minimum.y, maximum.y}};
}

}  // namespace ui
