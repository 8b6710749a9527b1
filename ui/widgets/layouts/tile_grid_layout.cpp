#include "ui/widgets/layouts/tile_grid_layout.h"

#include <algorithm>

namespace ui {

void TileGridLayout::Arrange(View& view) {
  gfx::Point slot = margin;
  int row_height = 0;
  for (View* tile : children_) {
    if (!tile->IsVisible()) continue;
    const int advance = tile->width() + gap.x;
    if (slot.x + advance > view.width()) {
      slot = {margin.x, slot.y + row_height + gap.y};
      row_height = 0;
    }
    AssignSlot(*tile, slot);
    row_height = std::max(row_height, tile->height());
    slot.x += advance;
  }
}

DragBounds TileGridLayout::BoundsFor(const View& view, const View& dragged) const {
  return {.x = {margin.x, view.width() - margin.x - dragged.width()},
          .y = {margin.y, view.height() - margin.y - dragged.height()}};
}

}  // namespace ui
