/*
 * Drives a virtual clock and runs event notifications from it. The code under test runs in a
 * fiber: RunFor sets the end of its turn and resumes it, and Wait yields back once the clock gets
 * there. A timer that comes due in Wait goes through Mark and Enqueue to Dispatch, which calls
 * only notifications above the current priority. The rest stay pending until a later Dispatch,
 * such as the one in RestoreTpl.
 */
#include "tests/host/fake/scheduler.h"

#include <algorithm>

#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

constexpr Duration kPollTime = Milliseconds(1);
constexpr Duration kShortestPeriod = Milliseconds(10);
constexpr Duration kLongestWorkWithoutWaiting = Seconds(2);
constexpr Duration kLongestDirectWait = Seconds(600);
constexpr uint32_t kNotifying = efi::kEventNotifySignal | efi::kEventNotifyWait;

}  // namespace

void Scheduler::Fill(efi::BootServices& table) {
  table.RaiseTpl = FAKE_SERVICE(Scheduler::RaiseTpl);
  table.RestoreTpl = FAKE_SERVICE(Scheduler::RestoreTpl);
  table.CreateEvent = FAKE_SERVICE(Scheduler::CreateEvent);
  table.CreateEventEx = FAKE_SERVICE(Scheduler::CreateEventEx);
  table.SetTimer = FAKE_SERVICE(Scheduler::SetTimer);
  table.WaitForEvent = FAKE_SERVICE(Scheduler::WaitForEvent);
  table.SignalEvent = FAKE_SERVICE(Scheduler::SignalEvent);
  table.CheckEvent = FAKE_SERVICE(Scheduler::CheckEvent);
  table.CloseEvent = FAKE_SERVICE(Scheduler::CloseEvent);
  table.Stall = FAKE_SERVICE(Scheduler::Stall);
}

void Scheduler::Wait(Duration duration) {
  // Only waits outside the fiber add up here; RunFor clears the sum before it waits itself.
  if (!IsInside() &&
      (waited_directly_ += duration.microseconds) > kLongestDirectWait.microseconds) {
    Die("endless wait: run code that needs input with Start()");
  }
  const uint64_t end = now_ + duration.microseconds;
  // Runs at least once, so a wait of zero still fires overdue timers and may yield. Spend relies
  // on that.
  do {
    const Record* first = NextTimer();
    const uint64_t stop = std::min({end, first ? *first->due : end, IsInside() ? turn_ends_ : end});
    // A timer or the turn's end may already lie in the past after Spend; the clock must not go
    // back to it.
    now_ = std::max(now_, stop);
    // All timers now due are marked before any notification runs, so priority decides the order,
    // not the due time alone.
    for (Record* timer; (timer = NextTimer()) && *timer->due <= now_;) {
      // Missed ticks merge into one. With a period of 10000, a timer due at 20000 and handled at
      // 45000 is next due at 45001. Being later than now_ is also what lets this loop end.
      timer->due = timer->period ? std::optional(std::max(*timer->due + timer->period, now_ + 1))
                                 : std::nullopt;
      Mark(*timer);
    }
    Dispatch();
    if (IsInside() && now_ >= turn_ends_) fiber_->Yield();
  } while (now_ < end);
}

void Scheduler::Spend(Duration duration) {
  now_ += duration.microseconds;
  // Code that works without ever waiting is made to yield once it overruns its turn by more than
  // the limit.
  if (IsInside() && now_ > turn_ends_ + kLongestWorkWithoutWaiting.microseconds) Wait({});
}

void Scheduler::Start(std::function<void()> firmware) {
  if (IsRunning() || reset_) Die("Start() while earlier code runs, or after a reset");
  fiber_ = std::make_unique<Fiber>(std::move(firmware));
}

void Scheduler::RunFor(Duration duration) {
  turn_ends_ = now_ + duration.microseconds;
  if (IsRunning()) fiber_->Resume();
  // Code that still runs has used up its turn. If it ended early, or none was started, the
  // remaining time passes here so that timers still fire.
  if (IsRunning() || reset_ || now_ >= turn_ends_) return;
  waited_directly_ = 0;
  Wait({turn_ends_ - now_});
}

void Scheduler::Reset(efi::ResetType type) {
  if (!IsInside()) Die("reset: run code that may reset the machine with Start()");
  reset_ = type;
  Freeze();
  fiber_->End();
}

efi::Tpl Scheduler::RaiseTpl(efi::Tpl tpl) {
  if (tpl < tpl_ && !frozen_) Die("RaiseTpl to a lower priority");
  return std::exchange(tpl_, tpl);
}

void Scheduler::RestoreTpl(efi::Tpl tpl) {
  if (tpl > tpl_ && !frozen_) Die("RestoreTpl to a higher priority");
  tpl_ = tpl;
  // Lowering the priority is what releases the notifications it held back.
  Dispatch();
}

Scheduler::Record* Scheduler::Find(efi::Event event) {
  for (Record& record : events_) {
    if (record.handle == event) return &record;
  }
  return nullptr;
}

Scheduler::Record* Scheduler::NextTimer() {
  Record* next = nullptr;
  for (Record& record : events_) {
    if (record.due && (!next || *record.due < *next->due)) next = &record;
  }
  return next;
}

void Scheduler::Mark(Record& event) {
  for (Record& member : events_) {
    // An event without a group marks only itself; otherwise every member of the group is
    // signalled.
    if (&member != &event && !(event.group && member.group == event.group)) continue;
    member.signalled = true;
    if (member.type & efi::kEventNotifySignal) Enqueue(member);
  }
}

void Scheduler::Enqueue(Record& event) {
  // Signalling an event again before its notification has run does not make it run twice.
  if (std::count(pending_.begin(), pending_.end(), &event) == 0) pending_.push_back(&event);
}

void Scheduler::Dispatch() {
  while (!frozen_ && !pending_.empty()) {
    // Among equal priorities max_element picks the first, so they run in the order they were
    // queued.
    const auto next = std::max_element(pending_.begin(), pending_.end(),
                                       [](Record* a, Record* b) { return a->tpl < b->tpl; });
    Record& event = **next;
    if (event.tpl <= tpl_) return;
    // Taken off the queue before the call, so that the notification can signal its own event
    // again. It may also close the event, so the record is not touched after the call.
    pending_.erase(next);
    if (event.type & efi::kEventNotifySignal) event.signalled = false;
    const efi::Tpl interrupted = std::exchange(tpl_, event.tpl);
    event.notify(event.handle, event.context);
    tpl_ = interrupted;
  }
}

Status Scheduler::CreateEvent(uint32_t type, efi::Tpl tpl, efi::EventNotify notify, void* context,
                              efi::Event* event) {
  return CreateEventEx(type, tpl, notify, context, nullptr, event);
}

Status Scheduler::CreateEventEx(uint32_t type, efi::Tpl tpl, efi::EventNotify notify, void* context,
                                const Guid* group, efi::Event* event) {
  const bool callable = notify && tpl > efi::Tpl::Application && tpl < efi::Tpl::HighLevel;
  if (!event || ((type & kNotifying) && !callable)) return Status::InvalidParameter;
  *event = reinterpret_cast<efi::Event>(++last_handle_);
  // A list keeps its records in place, which the pointers in pending_ depend on.
  events_.push_back({*event, type, tpl, notify, context});
  if (group) events_.back().group = *group;
  return Status::Success;
}

Status Scheduler::SetTimer(efi::Event event, efi::TimerDelay type, uint64_t time) {
  Record* timer = Find(event);
  if (!timer || !(timer->type & efi::kEventTimer)) return Status::InvalidParameter;
  // UEFI counts timers in units of 100 ns and the clock here in microseconds: 100000 becomes
  // 10000, which is 10 ms.
  const uint64_t delay = time / 10;
  const bool periodic = type == efi::TimerDelay::Periodic;
  // A period of 0 marks a one-shot timer, so a periodic one with no delay gets the shortest period
  // instead.
  timer->period = !periodic ? 0 : delay != 0 ? delay : kShortestPeriod.microseconds;
  timer->due = type == efi::TimerDelay::Cancel ? std::nullopt : std::optional(now_ + delay);
  return Status::Success;
}

Status Scheduler::SignalEvent(efi::Event event) {
  Record* record = Find(event);
  if (!record) return Status::InvalidParameter;
  Mark(*record);
  Dispatch();
  return Status::Success;
}

Status Scheduler::Test(efi::Event event) {
  Record* record = Find(event);
  if (!record || (record->type & efi::kEventNotifySignal)) return Status::InvalidParameter;
  if (!record->signalled && (record->type & efi::kEventNotifyWait)) {
    // The notification of such an event runs when somebody asks for it, and may signal the event
    // itself.
    Enqueue(*record);
    Dispatch();
    // Looked up again because the notification may have closed the event.
    record = Find(event);
  }
  // A successful test uses the signal up.
  return record && std::exchange(record->signalled, false) ? Status::Success : Status::NotReady;
}

Status Scheduler::CheckEvent(efi::Event event) {
  const Status status = Test(event);
  // Makes polling loops pass time. An event that fires during this wait is reported by the next
  // call.
  if (status == Status::NotReady) Wait(kPollTime);
  return status;
}

Status Scheduler::WaitForEvent(size_t count, const efi::Event* events, size_t* index) {
  if (tpl_ != efi::Tpl::Application) return Status::Unsupported;
  if (count == 0 || !events) return Status::InvalidParameter;
  for (;; Wait(kPollTime)) {
    for (size_t i = 0; i < count; ++i) {
      // The lowest index wins when several are signalled. An event that cannot be waited for ends
      // the wait too, with its index and the error.
      const Status status = Test(events[i]);
      if (status == Status::NotReady) continue;
      if (index) *index = i;
      return status;
    }
  }
}

Status Scheduler::CloseEvent(efi::Event event) {
  const Record* record = Find(event);
  if (!record) return Status::InvalidParameter;
  // Must come before the record is destroyed, or Dispatch would follow a dangling pointer.
  std::erase(pending_, record);
  events_.remove_if([&](const Record& other) { return &other == record; });
  return Status::Success;
}

Status Scheduler::Stall(size_t microseconds) {
  Wait({microseconds});
  return Status::Success;
}

}  // namespace fake
