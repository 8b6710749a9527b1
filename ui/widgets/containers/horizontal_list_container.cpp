#include "ui/widgets/containers/horizontal_list_container.h"

namespace ui {

HorizontalListContainer::HorizontalListContainer(View& parent)
    : ScrollingContainer(parent, DragAxes::Both, Axis::Horizontal),
      layout_(AttachLayout<StackLayout>(strip_)) {
  SetClassTag(kClassTag);
  layout_.stacking.axis = Axis::Horizontal;
  strip_.fitting().SetFitToChildren(true);
}

void HorizontalListContainer::ApplyAttributes(AttributeList attributes) {
  ScrollingContainer::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::ActivatesFocusedChild) activates_focused_child_ = value.AsBool();
    if (id == Attribute::NoWrap) wraps_ = !value.AsBool();
  }
  layout_.stacking = StackingAlong(Axis::Horizontal);
  strip_.LayoutChanged();
}

bool HorizontalListContainer::HandleAction(ActionKind action) {
  if (const std::optional<Direction> direction = DirectionOf(action)) return Step(*direction);
  return (action == ActionKind::Home || action == ActionKind::End) && FocusOutermostItem(action);
}

void HorizontalListContainer::HandleNotify(Notify code) {
  if (code == Notify::Left || code == Notify::Right) {
    HandleAction(ActionOf(code));
  } else if (code == Notify::HotOn) {
    LinkAndMarkHotChild();
  } else {
    PassUp(code);
  }
}

bool HorizontalListContainer::Step(Direction direction) {
  const KeepAlive keep_alive(view());
  const Weak<View> item =
      wraps_ ? FindFocusableAround(view(), direction) : FindFocusableBeside(view(), direction);
  if (!FocusAndReveal(item)) {
    if (!wraps_ && direction == Direction::Backward) PassUp(Notify::Left);
    return false;
  }
  if (activates_focused_child_ && item) item->OnKey(ActionKind::Select);
  return true;
}

}  // namespace ui
