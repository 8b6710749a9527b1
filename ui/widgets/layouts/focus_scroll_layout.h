#pragma once

#include "ui/widgets/layouts/reorder_layout.h"

namespace ui {

// Tiles in rows that wrap at the view's width. They trade places only by being dragged sideways.
class CFocusScrollLayout : public ReorderLayout {
 public:
  // A change takes effect with the next layout.
  gfx::Point margin;
  gfx::Point gap;

 private:
  void Arrange(CWidget& view) override;
  Axis SwapAxis() const override { return Axis::Horizontal; }
  DragBounds BoundsFor(const CWidget& view, const CWidget& dragged) const override;
};

}  // namespace ui
