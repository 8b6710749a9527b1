#pragma once

#include "ui/widgets/gestures/drag_mover.h"
#include "ui/widgets/layouts/child_array_layout.h"

namespace ui {

// Base of the layouts whose items the user can drag. The layout observes every such drag.
class DraggableLayout : public ChildArrayLayout, protected DragObserver {
 public:
  void OnChildAdded(View& view, View& child) override;
  void OnChildRemoved(View& view, View& child) override;
};

}  // namespace ui
