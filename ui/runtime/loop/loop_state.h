#pragma once

#include "platform/singleton.h"

// What the main loop and the modal loops share.
namespace ui {

struct LoopState {
  bool stop_main = false;
};

inline LoopState& Loop() { return Singleton<LoopState>(); }

// The steps that every pass begins with: drawing, animations, input and timers.
void DrawAndPoll();

}  // namespace ui
