#pragma once

#include "ui/widgets/layouts/axis.h"
#include "ui/widgets/layouts/child_array_layout.h"

namespace ui {

struct Stacking {
  Axis axis = Axis::Vertical;
  int start_offset = 0;
  int spacing = 0;
};

// Places the visible children that are not pinned one after the other along an axis, and leaves
// their other coordinate alone.
class StackLayout : public ChildArrayLayout {
 public:
  // A change takes effect with the next layout.
  Stacking stacking;

 private:
  void Arrange(View& view) override;
};

}  // namespace ui
