#include "ui/runtime/loop/ui_loop.h"

#include <utility>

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
  if (!GetWindowManager().Repaint())
    IgnoreStatus(BootServices().Stall(kIdleMicroseconds),
                 "a stall fails only for lengths that are never asked for");
  GetWindowManager().Flush();
  GetAnimationManager().OnFrame();
  GetInputManager().PollKeyboard();
  GetInputManager().PollPointer();
  GetTimerManager().RunPeriodicTimers();
}

void StopMainLoop() { GetLoopState().stop_main = true; }

bool IsMainLoopStopping() { return GetLoopState().stop_main; }

void RunOnePass() {
  DrawAndPoll();
  FlushUpdateQueue();
}

void RunModalLoop(const std::function<bool()>& is_over) {
  while (!is_over() && !IsMainLoopStopping()) RunOnePass();
}

void RepaintOnly() {
  FlushUpdateQueue();
  GetWindowManager().Repaint();
  GetWindowManager().Flush();
}

void DeferPageDisplay(std::function<void()> show) {
  GetLoopState().deferred_page = std::move(show);
}

}  // namespace ui
