#include "engine/textui/input/action.h"

#include "engine/core/hooks/hooks.h"
#include "engine/textui/input/key_actions.h"

namespace textui {

ActionKind Action::Kind() const {
  if (key()) return engine::Hooks().key_to_action.RunOr(GetKeyActionCode, *key());
  if (mouse()) return engine::Hooks().mouse_to_action.RunOr(GetMouseActionCode, *mouse());
  return ActionKind::None;
}

ActionKind Action::KindWithin(CellRect area) const {
  return IsMouseOutside(area) ? ActionKind::None : Kind();
}

bool Action::IsMouseOutside(CellRect area) const {
  return mouse() && !area.Contains(mouse()->column, mouse()->row);
}

}  // namespace textui
