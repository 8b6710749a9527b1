#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ref.h"

namespace ui {

class View;

// A repeating timer. It runs until it is cancelled, assigned over or destroyed, all of which may
// happen inside its own callback.
class [[nodiscard]] Timer {
 public:
  bool IsActive() const { return entry_.get() != nullptr; }
  void Cancel() { entry_ = nullptr; }

  // Points a view timer at another view, or at none, without disturbing its rhythm.
  void SetView(View* view);

  Timer() = default;
  Timer(Timer&&) = default;
  Timer& operator=(Timer&&) = default;

 private:
  friend class TimerManager;

  struct Entry : RefCounted {
    std::function<void()> callback;  // Empty for a view timer.
    Weak<View> view;
    uint32_t id = 0;
    uint32_t period = 0;
    uint32_t countdown = 0;
  };

  Ref<Entry> entry_;
};

// Coarse timers that count ticks of 100 ms, driven by the UI loops. A period of 0 never fires, and
// a timer does not fire again while its own callback runs a modal loop.
class TimerManager {
 public:
  static constexpr uint32_t kTickMilliseconds = 100;

  TimerManager();

  Timer AddCallbackTimer(std::function<void()> callback, uint32_t ticks);
  Timer AddViewTimer(View& view, uint32_t ticks, uint32_t id = 0);

  // Runs every tick that is due, catching up on missed ones and keeping the phase.
  void RunPeriodicTimers();
  void OnTick();

 private:
  using Entries = std::vector<Weak<Timer::Entry>>;

  static Timer Add(Entries& entries, uint32_t ticks);
  static void CountDown(Entries& entries);

  Entries view_timers_;
  Entries callback_timers_;
  uint64_t last_tick_;
};

TimerManager& Timers();

}  // namespace ui
