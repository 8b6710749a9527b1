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

std::optional<Direction> StepDirectionOf(ActionKind action) {
  return IsTabStep(action) ? TabDirectionOf(action) : DirectionOf(action);
}

View* FindFocusableIn(const View& parent, Direction direction) {
  return direction == Direction::Forward ? View::FocusNext(parent.first_child())
                                         : View::FocusPrevious(parent.last_child());
}

View* FindFocusableBeside(const View& container, Direction direction) {
  const View* current = container.focus().current_child();
  if (!current) return FindFocusableIn(container, direction);
  return direction == Direction::Forward ? View::FocusNext(current->next_sibling())
                                         : View::FocusPrevious(current->previous_sibling());
}

View* FindFocusableAround(const View& container, Direction direction) {
  View* found = FindFocusableBeside(container, direction);
  return found ? found : FindFocusableIn(container, direction);
}

bool FocusIfFound(View* view) {
  if (view) SetFocus(view);
  return view != nullptr;
}

bool FocusAndShowIfFound(View* view) {
  if (!view) return false;
  const Weak<View> focused = view;
  SetFocus(view);
  // The focus leaves the hot mark on the outermost container it passed: the list wants the item.
  if (focused == nullptr) return true;
  SetCurrentHotView(view);
  view->PostNotify(Notify::ScrollIntoView);
  return true;
}

View* EnclosingElementView(const View* view) {
  View* ancestor = view ? view->parent() : nullptr;
  while (ancestor && !ancestor->element()) ancestor = ancestor->parent();
  return ancestor;
}

View* ChildHolding(const View& ancestor, View* view) {
  while (view && view->parent() != &ancestor) view = view->parent();
  return view;
}

View& EndOfFocusChain(View& view) {
  View* end = &view;
  while (end->focus().current_child()) end = end->focus().current_child();
  return *end;
}

}  // namespace ui
