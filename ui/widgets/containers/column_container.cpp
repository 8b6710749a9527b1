#include "ui/widgets/containers/column_container.h"

#include <algorithm>

#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {

ColumnContainer::ColumnContainer(View& parent)
    : ScrollingContainer(parent, DragAxes::Both, Axis::Horizontal),
      layout_(AttachLayout<ColumnLayout>(strip_)) {
  layout_.stacking.axis = axis_;
}

void ColumnContainer::ApplyAttributes(AttributeList attributes) {
  ScrollingContainer::ApplyAttributes(attributes);
  axis_ = layout_parameters().orientation.value_or(axis_);
  cross_axis_extra_ = layout_parameters().cross_axis_extra;
  layout_.stacking = StackingAlong(axis_);
  FitViewport();
  strip_.LayoutChanged();
}

void ColumnContainer::SetData(ItemValue value) {
  ScrollingContainer::SetData(std::move(value));
  const std::span<const uint16_t> ids = data().AsOrder();
  const std::span<View* const> items = layout_.Children();
  for (size_t i = 0; i < std::min(ids.size(), items.size()); ++i) items[i]->SetId(ids[i]);
}

bool ColumnContainer::HandleAction(ActionKind action) {
  if (action == ActionKind::Plus || action == ActionKind::Minus) {
    MoveFocusedItem(action == ActionKind::Plus ? Direction::Backward : Direction::Forward);
    return true;
  }
  if (const std::optional<Direction> direction = DirectionOf(action)) {
    if (!FocusAndReveal(FindFocusableBeside(view(), *direction))) {
      PassUp(direction == Direction::Backward ? Notify::Up : Notify::Down);
    }
    return true;
  }
  return (action == ActionKind::Home || action == ActionKind::End) && FocusOutermostItem(action);
}

void ColumnContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkAndMarkHotChild();
  if (code == Notify::HotOff) return;

  const ActionKind action = ActionOf(code);
  const bool sideways = action == ActionKind::Left || action == ActionKind::Right;
  const bool lengthways = !sideways && action != ActionKind::None && !IsTabStep(action);
  if (axis_ == Axis::Vertical ? lengthways : sideways) {
    HandleAction(action);
  } else {
    PassUp(code);
  }
}

// + takes the focused item one place towards the start, - towards the end, as a drag would.
void ColumnContainer::MoveFocusedItem(Direction direction) {
  View* item_view = ChildHolding(strip_, FocusOrder().focused_view());
  if (!item_view || !layout_.MoveChild(*item_view, direction)) return;
  FocusAndReveal(item_view);
  ReportOrder();
}

void ColumnContainer::OnPointerUp(const PointerEvent&) { ReportOrder(); }

void ColumnContainer::ReportOrder() {
  if (layout_.Children().empty()) return;
  FocusOrder().ReorderFocusItems(layout_.Children());

  std::vector<uint16_t> order;
  for (const View* item_view : layout_.Children()) {
    order.push_back(static_cast<uint16_t>(item_view->id()));
  }
  if (owner_data()) ReportAlways({ChangeKind::Select, std::move(order)});
}

}  // namespace ui
