#include "ui/widgets/layouts/tile_grid_layout.h"

#include <algorithm>

namespace ui {

void TileGridLayout::Arrange(Widget& view) {
  gfx::Point slot = margin;
  int row_height = 0;
  for (Widget* tile : children_) {
    if (!tile->IsVisible()) continue;
    const int advance = tile->GetWidth() + gap.x;
    if (slot.x + advance > view.GetWidth()) {
      slot = {margin.x, slot.y + row_height + gap.y};
      row_height = 0;
    }
    AssignSlot(*tile, slot);
    row_height = std::max(row_height, tile->GetHeight());
    slot.x += advance;
  }
}

DragBounds TileGridLayout::BoundsFor(const Widget& view, const Widget& dragged) const {
  return {.x = {margin.x, view.GetWidth() - margin.x - dragged.GetWidth()},
          .y = {margin.y, view.GetHeight() - margin.y - dragged.GetHeight()}};
}

}  // namespace ui
