#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/input/action_kind.h"
#include "engine/textui/screen/screen_cells.h"
#include "platform/protocols/key_code_input.h"

namespace textui {

using engine::ActionKind;

// The 100 ms ticks counted since the previous timer action.
struct TimerTicks {
  uint32_t count = 0;
};

// One piece of input on its way through the objects of the text interface: nothing, a key, timer
// ticks or a mouse event. An object that clears it keeps it from everyone after it.
class Action {
 public:
  Action() = default;
  Action(const KeyRecord& key) : input_(key) {}
  Action(TimerTicks ticks) : input_(ticks) {}
  Action(engine::MouseRecord mouse) : input_(mouse) {}

  bool empty() const { return std::holds_alternative<std::monostate>(input_); }
  void Clear() { input_ = std::monostate(); }

  // Null unless the action is of that sort.
  const KeyRecord* key() const { return std::get_if<KeyRecord>(&input_); }
  const TimerTicks* ticks() const { return std::get_if<TimerTicks>(&input_); }
  const engine::MouseRecord* mouse() const { return std::get_if<engine::MouseRecord>(&input_); }

  // What the key or mouse hook makes of it.
  ActionKind Kind() const;
  // The same for an object that has no use for the mouse outside its area.
  ActionKind KindWithin(CellRect area) const;

  bool IsMouseOutside(CellRect area) const;

 private:
  std::variant<std::monostate, KeyRecord, TimerTicks, engine::MouseRecord> input_;
};

}  // namespace textui
