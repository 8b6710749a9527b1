#include "ui/runtime/loop/ui_loop.h"

#include "platform/services.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/runtime/loop/loop_state.h"
#include "ui/runtime/time/animation.h"
#include "ui/runtime/time/timer_manager.h"

namespace ui {
namespace {

// Keeps a loop with nothing to paint from spinning at full speed.
constexpr size_t kIdleMicroseconds = 500;

}  // namespace

void DrawAndPoll() {
  if (!Windows().Repaint())
    IgnoreStatus(BootServices().Stall(kIdleMicroseconds),
                 "a stall fails only for lengths that are never asked for");
  Windows().Flush();
  Animations().OnFrame();
  Inputs().PollKeyboard();
  Inputs().PollPointer();
  Timers().RunPeriodicTimers();
}

void StopMainLoop() { Loop().stop_main = true; }

bool IsMainLoopStopping() { return Loop().stop_main; }

void RunOnePass() {
  DrawAndPoll();
  FlushUpdateQueue();
}

void RunModalLoop(const std::function<bool()>& is_over) {
  while (!is_over() && !IsMainLoopStopping()) RunOnePass();
}

void RepaintOnly() {
  FlushUpdateQueue();
  Windows().Repaint();
  Windows().Flush();
}

}  // namespace ui
