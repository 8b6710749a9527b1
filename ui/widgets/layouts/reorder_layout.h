#pragma once

#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/layouts/axis.h"
#include "ui/widgets/layouts/draggable_layout.h"

namespace ui {

// Base of the layouts that are reordered by dragging. Every child has a slot. A dragged child
// trades slots with each neighbour whose middle it passes, and snaps into its slot when dropped.
class ReorderLayout : public DraggableLayout {
 public:
  // Trades places with the nearest shown neighbour, as a drag past it would; false when there is
  // none that way.
  bool MoveChild(View& child, Direction direction);

 protected:
  // The axis along which children trade slots.
  virtual Axis SwapAxis() const = 0;
  // Where `dragged` may be.
  virtual DragBounds BoundsFor(const View& view, const View& dragged) const = 0;

  // For Arrange. The dragged child only learns its slot, and stays under the pointer.
  void AssignSlot(View& child, gfx::Point slot);
  gfx::Point SlotOf(const View& child) const;

 private:
  void OnDragStarted(View& child) override;
  void OnDragged(View& child) override;
  void OnDragEnded(View& child) override;
  View* FindPassedNeighbour(const View& dragged, int direction) const;

  Weak<View> dragged_;
  gfx::Point dragged_slot_;
};

}  // namespace ui
