// How containers find the item that takes the focus next.
#pragma once

#include <optional>

#include "ui/runtime/view/element.h"

namespace ui {

enum class Direction { Backward, Forward };

// Left and Up go backward, Right and Down forward; other actions have no direction.
std::optional<Direction> DirectionOf(ActionKind action);
// Tab goes forward and Shift+Tab backward; other actions are no tab steps.
std::optional<Direction> TabDirectionOf(ActionKind action);
inline bool IsTabStep(ActionKind action) { return TabDirectionOf(action).has_value(); }
// The action that a child handed up as `code`; None when it is no navigation code.
ActionKind ActionOf(Notify code);
inline bool IsTabStep(Notify code) { return IsTabStep(ActionOf(code)); }
// The way that a Tab step or an arrow moves the focus.
std::optional<Direction> StepDirectionOf(ActionKind action);

// The first view that can take the focus when `parent` is entered in that direction.
View* FindFocusableIn(const View& parent, Direction direction);
// The next one past the child through which the focus last ran in `container`. No wrapping. If the
// focus has never been there, the first one.
View* FindFocusableBeside(const View& container, Direction direction);
// The same, but goes on at the other end.
View* FindFocusableAround(const View& container, Direction direction);

// Focuses `view`; false when it is null.
bool FocusIfFound(View* view);
// The same for a step that no list took part in, such as Tab: the list that holds `view` is then
// told to bring it into sight at once, since nothing else scrolls it.
bool FocusAndShowIfFound(View* view);
// Which of the two a step of `action` takes.
using FocusFound = bool (*)(View*);
inline FocusFound FocusingFor(ActionKind action) {
  return IsTabStep(action) ? FocusAndShowIfFound : FocusIfFound;
}
inline FocusFound FocusingFor(Notify code) { return FocusingFor(ActionOf(code)); }

// The nearest ancestor that has an element, which is where `view`'s codes go; null for no view.
View* EnclosingElementView(const View* view);
// The child of `ancestor` that is `view` or holds it; null when `view` is not inside `ancestor`.
View* ChildHolding(const View& ancestor, View* view);
// Where the chain of current children from `view` ends; `view` itself when it has none.
View& EndOfFocusChain(View& view);

// `view`'s element when it carries T's own class tag.
template <typename T>
T* ElementAs(const View* view) {
  return view && view->element() ? view->element()->As<T>() : nullptr;
}

template <typename T>
T* FindEnclosing(const View& view) {
  for (View* ancestor = view.parent(); ancestor; ancestor = ancestor->parent()) {
    if (T* element = ElementAs<T>(ancestor)) return element;
  }
  return nullptr;
}

}  // namespace ui
