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
  bool MoveChild(CWidget& child, Direction direction);

 protected:
  // The axis along which children trade slots.
  virtual Axis SwapAxis() const = 0;
  // Where `dragged` may be.
  virtual DragBounds BoundsFor(const CWidget& view, const CWidget& dragged) const = 0;

  // For Arrange. The dragged child only learns its slot, and stays under the pointer.
  void AssignSlot(CWidget& child, gfx::Point slot);
  gfx::Point SlotOf(const CWidget& child) const;

 private:
  void OnDragStarted(CWidget& child) override;
  void OnDragged(CWidget& child) override;
  void OnDragEnded(CWidget& child) override;
  CWidget* FindPassedNeighbour(const CWidget& dragged, int direction) const;

  Weak<CWidget> dragged_;
  gfx::Point dragged_slot_;
};

}  // namespace ui
