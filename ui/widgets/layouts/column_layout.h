#pragma once

#include "ui/widgets/layouts/reorder_layout.h"
#include "ui/widgets/layouts/stack_layout.h"

namespace ui {

// One column or row of items that are dragged along it. It makes its view as long as the items.
class ColumnLayout : public ReorderLayout {
 public:
  // A change takes effect with the next layout.
  Stacking stacking;

 private:
  void Arrange(View& view) override;
  Axis SwapAxis() const override { return stacking.axis; }
  DragBounds BoundsFor(const View& view, const View& dragged) const override;
};

}  // namespace ui
