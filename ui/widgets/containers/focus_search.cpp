#include "ui/widgets/containers/focus_search.h"

#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/navigation.h"

namespace ui {

std::optional<Direction> DirectionOf(ActionKind action) {
  if (action == ActionKind::Left || action == ActionKind::Up) return Direction::Backward;
  if (action == ActionKind::Right || action == ActionKind::Down) return Direction::Forward;
  return std::nullopt;
}

ActionKind ActionOf(Notify code) {
  for (const Navigation& navigation : kNavigations) {
    if (navigation.code == code) return navigation.action;
  }
  return ActionKind::None;
}

CWidget* FindFocusableIn(const CWidget& parent, Direction direction) {
  return direction == Direction::Forward ? CWidget::FocusNext(parent.GetFirstChild())
                                         : CWidget::FocusPrevious(parent.GetLastChild());
}

CWidget* FindFocusableBeside(const CWidget& container, Direction direction) {
  const CWidget* current = container.GetCurrentChild();
  if (!current) return FindFocusableIn(container, direction);
  return direction == Direction::Forward ? CWidget::FocusNext(current->GetNextSibling())
                                         : CWidget::FocusPrevious(current->GetPreviousSibling());
}

CWidget* FindFocusableAround(const CWidget& container, Direction direction) {
  CWidget* found = FindFocusableBeside(container, direction);
  return found ? found : FindFocusableIn(container, direction);
}

bool FocusIfFound(CWidget* view) {
  if (view) SetFocus(view);
  return view != nullptr;
}

CWidget* EnclosingElementView(const CWidget* view) {
  CWidget* ancestor = view ? view->GetParent() : nullptr;
  while (ancestor && !ancestor->GetDelegate()) ancestor = ancestor->GetParent();
  return ancestor;
}

CWidget* ChildHolding(const CWidget& ancestor, CWidget* view) {
  while (view && view->GetParent() != &ancestor) view = view->GetParent();
  return view;
}

CWidget& EndOfFocusChain(CWidget& view) {
  CWidget* end = &view;
  while (end->GetCurrentChild()) end = end->GetCurrentChild();
  return *end;
}

}  // namespace ui
