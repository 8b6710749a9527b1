#include "engine/textui/input/input_poller.h"

#include "engine/textui/input/key_actions.h"

namespace textui {

// Without a timer there are no ticks, but keys still work.
InputPoller::InputPoller()
    : timer_(Event::Every(Milliseconds(100), [this] { ++ticks_; }).value_or({})) {}

Action InputPoller::PollAction() {
  // A loop whose passes take longer than a tick must still get to see keys.
  gave_ticks_ = !gave_ticks_ && ticks_ != 0;
  if (gave_ticks_) return TimerTicks{ticks_.exchange(0)};
  const Result<KeyRecord> key = ReadKeyStroke();
  return key ? Action(*key) : Action();
}

Action InputPoller::WaitForAction() {
  Action action;
  while (action.empty()) action = PollAction();
  return action;
}

}  // namespace textui
