#include "ui/widgets/containers/focus_search.h"

#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/navigation.h"

namespace ui {

std::optional<Direction> DirectionOf(ActionKind action) {
  if (action == ActionKind::Left || action == ActionKind::Up) return Direction::Backward;
  if (action == ActionKind::Right || action == ActionKind::Down) return Direction::Forward;
  return std::nullopt;
}

std::optional<Direction> TabDirectionOf(ActionKind action) {
  if (action == ActionKind::Tab) return Direction::Forward;
  if (action == ActionKind::ShiftTab) return Direction::Backward;
  return std::nullopt;
}

ActionKind ActionOf(Notify code) {
  for (const Navigation& navigation : kNavigations) {
    if (navigation.code == code) return navigation.action;
  }
  return ActionKind::None;
}

Widget* FindFocusableIn(const Widget& parent, Direction direction) {
  return direction == Direction::Forward ? Widget::FocusNext(parent.first_child())
                                         : Widget::FocusPrevious(parent.last_child());
}

Widget* FindFocusableBeside(const Widget& container, Direction direction) {
  const Widget* current = container.focus().current_child();
  if (!current) return FindFocusableIn(container, direction);
  return direction == Direction::Forward ? Widget::FocusNext(current->next_sibling())
                                         : Widget::FocusPrevious(current->previous_sibling());
}

Widget* FindFocusableAround(const Widget& container, Direction direction) {
  Widget* found = FindFocusableBeside(container, direction);
  return found ? found : FindFocusableIn(container, direction);
}

bool FocusIfFound(Widget* view) {
  if (view) SetFocus(view);
  return view != nullptr;
}

bool FocusAndShowIfFound(Widget* view) {
  if (!view) return false;
  const Weak<Widget> focused = view;
  SetFocus(view);
  // The focus leaves the hot mark on the outermost container it passed: the list wants the item.
  if (focused == nullptr) return true;
  SetCurrentHotView(view);
  view->PostNotify(Notify::ScrollIntoView);
  return true;
}

Widget* EnclosingElementView(const Widget* view) {
  Widget* ancestor = view ? view->parent() : nullptr;
  while (ancestor && !ancestor->element()) ancestor = ancestor->parent();
  return ancestor;
}

Widget* ChildHolding(const Widget& ancestor, Widget* view) {
  while (view && view->parent() != &ancestor) view = view->parent();
  return view;
}

Widget& EndOfFocusChain(Widget& view) {
  Widget* end = &view;
  while (end->focus().current_child()) end = end->focus().current_child();
  return *end;
}

}  // namespace ui
