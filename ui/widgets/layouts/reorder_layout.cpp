#include "ui/widgets/layouts/reorder_layout.h"

#include <algorithm>

namespace ui {

void ReorderLayout::AssignSlot(View& child, gfx::Point slot) {
  if (&child == dragged_.get()) {
    dragged_slot_ = slot;
  } else {
    MoveView(child, slot);
  }
}

gfx::Point ReorderLayout::SlotOf(const View& child) const {
  return &child == dragged_.get() ? dragged_slot_ : PositionOf(child);
}

void ReorderLayout::OnDragStarted(View& child) {
  dragged_slot_ = SlotOf(child);
  dragged_ = &child;
}

void ReorderLayout::OnDragged(View& child) {
  View& view = *child.parent();
  MoveView(child, BoundsFor(view, child).Clamp(PositionOf(child)));

  // One report of the pointer can carry the child past several neighbours.
  const Axis axis = SwapAxis();
  const int direction = Start(axis, child) < Along(axis, dragged_slot_) ? -1 : 1;
  for (size_t swaps = 0; swaps < children_.size(); ++swaps) {
    View* neighbour = FindPassedNeighbour(child, direction);
    if (!neighbour) return;
    std::iter_swap(std::find(children_.begin(), children_.end(), &child),
                   std::find(children_.begin(), children_.end(), neighbour));
    Relayout(view);
  }
}

bool ReorderLayout::MoveChild(View& child, Direction direction) {
  const auto place = std::find(children_.begin(), children_.end(), &child);
  if (place == children_.end() || dragged_) return false;
  const auto is_shown = [](const View* view) { return view->IsVisible(); };
  auto neighbour = children_.end();
  if (direction == Direction::Forward) {
    neighbour = std::find_if(place + 1, children_.end(), is_shown);
  } else {
    const auto before = std::find_if(std::make_reverse_iterator(place), children_.rend(), is_shown);
    if (before != children_.rend()) neighbour = std::prev(before.base());
  }
  if (neighbour == children_.end()) return false;
  std::iter_swap(place, neighbour);
  View& view = *child.parent();
  Relayout(view);
  ApplyChildOrder(view);
  return true;
}

void ReorderLayout::OnDragEnded(View& child) {
  MoveView(child, SlotOf(child));
  dragged_ = nullptr;
  ApplyChildOrder(*child.parent());
}

// The nearest, if several were passed. Multiplying by `direction` makes every drag a forward one.
View* ReorderLayout::FindPassedNeighbour(const View& dragged, int direction) const {
  const Axis axis = SwapAxis();
  const int slot = Along(axis, dragged_slot_);
  const int position = Start(axis, dragged);
  const int length = Length(axis, dragged);
  if ((position - slot) * direction < length / 2) return nullptr;

  const int leading_edge = direction > 0 ? position + length : position;
  const auto distance = [&](const View& view) { return (Start(axis, view) - slot) * direction; };
  View* nearest = nullptr;
  for (View* child : children_) {
    if (child == &dragged || !child->IsVisible() || distance(*child) <= 0) continue;
    const int middle = Start(axis, *child) + Length(axis, *child) / 2;
    if ((leading_edge - middle) * direction < 0) continue;
    if (!nearest || distance(*child) < distance(*nearest)) nearest = child;
  }
  return nearest;
}

}  // namespace ui
