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
  bool MoveChild(Widget& child, Direction direction);

 protected:
  // The axis along which children trade slots.
  virtual Axis SwapAxis() const = 0;
  // Where `dragged` may be.
  virtual DragBounds BoundsFor(const Widget& view, const Widget& dragged) const = 0;

  // For Arrange. The dragged child only learns its slot, and stays under the pointer.
  void AssignSlot(Widget& child, gfx::Point slot);
  gfx::Point SlotOf(const Widget& child) const;

 private:
  void OnDragStarted(Widget& child) override;
  void OnDragged(Widget& child) override;
  void OnDragEnded(Widget& child) override;
  Widget* FindPassedNeighbour(const Widget& dragged, int direction) const;

  Weak<Widget> dragged_;
  gfx::Point dragged_slot_;
};

}  // namespace ui
