#include "ui/widgets/containers/horizontal_list_container.h"

namespace ui {

CHorizontalListContainer::CHorizontalListContainer(CWidget& parent)
    : CScrollingContainer(parent, DragAxes::Both, Axis::Horizontal),
      layout_(AttachLayout<CStackLayout>(strip_)) {
  SetClassTag(kClassTag);
  layout_.stacking.axis = Axis::Horizontal;
  strip_.SetFitToChildren(true);
}

void CHorizontalListContainer::ApplyAttributes(AttributeList attributes) {
  CScrollingContainer::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::ActivatesFocusedChild) activates_focused_child_ = value.AsBool();
    if (id == Attribute::NoWrap) wraps_ = !value.AsBool();
  }
  layout_.stacking = GetStacking(Axis::Horizontal);
  strip_.LayoutChanged();
}

bool CHorizontalListContainer::HandleAction(ActionKind action) {
  if (const std::optional<Direction> direction = DirectionOf(action)) return Step(*direction);
  return (action == ActionKind::Home || action == ActionKind::End) && FocusOutermostItem(action);
}

void CHorizontalListContainer::HandleNotify(Notify code) {
  if (code == Notify::Left || code == Notify::Right) {
    HandleAction(ActionOf(code));
  } else if (code == Notify::HotOn) {
    LinkAndMarkHotChild();
  } else {
    PassUp(code);
  }
}

bool CHorizontalListContainer::Step(Direction direction) {
  const KeepAlive keep_alive(GetView());
  const Weak<CWidget> item = wraps_ ? FindFocusableAround(GetView(), direction)
                                    : FindFocusableBeside(GetView(), direction);
  if (!FocusAndReveal(item)) {
    if (!wraps_ && direction == Direction::Backward) PassUp(Notify::Left);
    return false;
  }
  if (activates_focused_child_ && item) item->OnKey(ActionKind::Select);
  return true;
}

}  // namespace ui
