#pragma once

#include "ui/widgets/gestures/drag_mover.h"
#include "ui/widgets/layouts/child_array_layout.h"

namespace ui {

// Base of the layouts whose items the user can drag. The layout observes every such drag.
class DraggableLayout : public ChildArrayLayout, protected DragObserver {
 public:
  void OnChildAdded(Widget& view, Widget& child) override;
  void OnChildRemoved(Widget& view, Widget& child) override;
};

}  // namespace ui
