#pragma once

#include "ui/widgets/layouts/reorder_layout.h"

namespace ui {

// Tiles in rows that wrap at the view's width. They trade places only by being dragged sideways.
class TileGridLayout : public ReorderLayout {
 public:
  // A change takes effect with the next layout.
  gfx::Point margin;
  gfx::Point gap;

 private:
  void Arrange(View& view) override;
  Axis SwapAxis() const override { return Axis::Horizontal; }
  DragBounds BoundsFor(const View& view, const View& dragged) const override;
};

}  // namespace ui
