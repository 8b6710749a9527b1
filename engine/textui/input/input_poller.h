#pragma once

#include <atomic>

#include "engine/textui/input/action.h"
#include "platform/event.h"

namespace textui {

// Produces the actions of a modal loop: timer ticks every 100 ms, and keys in between.
class InputPoller {
 public:
  InputPoller();
  InputPoller(const InputPoller&) = delete;
  InputPoller& operator=(const InputPoller&) = delete;

  // The ticks that have passed, else a key, else after at most 50 ms an empty action.
  Action PollAction();

  // The next action that is not empty.
  Action WaitForAction();

 private:
  std::atomic<uint32_t> ticks_ = 0;
  bool gave_ticks_ = false;
  Event timer_;
};

}  // namespace textui
