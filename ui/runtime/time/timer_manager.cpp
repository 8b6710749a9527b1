#include "ui/runtime/time/timer_manager.h"

#include "platform/singleton.h"
#include "ui/runtime/slots.h"
#include "ui/runtime/time/clock.h"
#include "ui/runtime/view/view.h"

namespace ui {

void Timer::SetView(View* view) {
  if (entry_) entry_->view = view;
}

TimerManager::TimerManager() : last_tick_(NowMilliseconds()) {}

Timer TimerManager::Add(Entries& entries, uint32_t ticks) {
  Timer timer;
  timer.entry_ = MakeRef<Timer::Entry>();
  timer.entry_->period = ticks;
  timer.entry_->countdown = ticks;
  FillFreeSlot(entries, timer.entry_);
  return timer;
}

Timer TimerManager::AddCallbackTimer(std::function<void()> callback, uint32_t ticks) {
  Timer timer = Add(callback_timers_, ticks);
  timer.entry_->callback = std::move(callback);
  return timer;
}

Timer TimerManager::AddViewTimer(View& view, uint32_t ticks, uint32_t id) {
  Timer timer = Add(view_timers_, ticks);
  timer.entry_->view = &view;
  timer.entry_->id = id;
  return timer;
}

void TimerManager::RunPeriodicTimers() {
  const uint64_t now = NowMilliseconds();
  while (last_tick_ + kTickMilliseconds <= now) {
    // First, because a tick may open a modal loop that comes here again.
    last_tick_ += kTickMilliseconds;
    OnTick();
  }
}

void TimerManager::OnTick() {
  CountDown(view_timers_);
  CountDown(callback_timers_);
}

void TimerManager::CountDown(Entries& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const Ref<Timer::Entry> entry = entries[i].get();
    if (!entry || entry->countdown == 0 || --entry->countdown != 0) continue;
    if (entry->callback) entry->callback();
    if (entry->view) entry->view->OnTimer(entry->id);
    // Only now, so that a modal loop inside the call does not fire the timer again.
    entry->countdown = entry->period;
  }
}

TimerManager& Timers() { return Singleton<TimerManager>(); }

}  // namespace ui
