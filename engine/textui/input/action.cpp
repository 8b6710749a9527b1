#include "engine/textui/input/action.h"

#include "engine/textui/input/key_actions.h"

namespace textui {

ActionKind Action::Kind() const {
  if (key()) return RunKeyHook(*key());
  if (mouse()) return RunControlHook(*mouse());
  return ActionKind::None;
}

ActionKind Action::KindWithin(CellRect area) const {
  return IsMouseOutside(area) ? ActionKind::None : Kind();
}

bool Action::IsMouseOutside(CellRect area) const {
  return mouse() && !area.Contains(mouse()->column, mouse()->row);
}

}  // namespace textui
