#pragma once

#include <functional>
#include <span>

#include "platform/efi/boot_services.h"
#include "platform/ref.h"
#include "platform/result.h"

// A length of time: Seconds(5), Milliseconds(100).
struct Duration {
  auto operator<=>(const Duration&) const = default;

  uint64_t microseconds;
};
constexpr Duration Microseconds(uint64_t count) { return {count}; }
constexpr Duration Milliseconds(uint64_t count) { return {count * 1000}; }
constexpr Duration Seconds(uint64_t count) { return Milliseconds(count * 1000); }

// Busy-waits; allowed at any task priority.
void Stall(Duration duration);

// Owns a UEFI event and the function that it calls. The function may close its own event.
class Event {
 public:
  using Notify = std::function<void()>;

  // Without a function the event is one to poll or wait for. Either kind can be a timer.
  static Result<Event> Create(Notify notify = {}, efi::Tpl tpl = efi::Tpl::Callback);

  // Calls `poll` whenever somebody checks or waits for the event while it is not signalled.
  static Result<Event> CreateWait(Notify poll, efi::Tpl tpl = efi::Tpl::Notify);

  static Result<Event> OnGroup(const Guid& group, Notify notify, efi::Tpl tpl = efi::Tpl::Callback);

  // Calls `notify` after each later installation of the protocol.
  static Result<Event> OnProtocol(const Guid& protocol, Notify notify,
                                  efi::Tpl tpl = efi::Tpl::Callback);

  // Timers that are running already.
  static Result<Event> After(Duration delay, Notify notify = {}, efi::Tpl tpl = efi::Tpl::Callback);
  static Result<Event> Every(Duration period, Notify notify = {},
                             efi::Tpl tpl = efi::Tpl::Callback);

  Event() = default;
  Event(Event&& other) noexcept { *this = std::move(other); }
  Event& operator=(Event&& other) noexcept;
  ~Event() { Close(); }

  explicit operator bool() const { return handle_; }
  efi::Event handle() const { return handle_; }

  // For LocateProtocol and LocateHandle: names the new instances of an OnProtocol event.
  void* registration() const { return registration_; }

  Status StartTimer(Duration delay);
  Status StartPeriodicTimer(Duration period);
  // For a timer that only hurries a wait along: a timer that cannot start leaves the wait to its
  // deadline.
  void StartTimerIfPossible(Duration delay) {
    IgnoreStatus(StartTimer(delay), "a timer that cannot start leaves the wait to its deadline");
  }
  void Signal();

  // Whether it was signalled since the last check. Only for events without a function.
  bool Check();

  void Close();

 private:
  struct Closure : RefCounted {
    Notify notify;
  };

  static Result<Event> Open(uint32_t type, efi::Tpl tpl, Notify notify, const Guid* group);
  static void EFIAPI Dispatch(efi::Event event, void* closure);

  efi::Event handle_ = nullptr;
  void* registration_ = nullptr;
  Ref<Closure> closure_;
};

// Signals every member of an event group.
Status SignalEventGroup(const Guid& group);

// For a group that is told and asked nothing back: an event group nobody listens to has nothing
// to tell.
inline void SignalEventGroupQuietly(const Guid& group) {
  IgnoreStatus(SignalEventGroup(group), "an event group nobody listens to has nothing to tell");
}

// The index of the first event to be signalled. Fails above Tpl::Application.
Result<size_t> WaitForAny(std::span<const efi::Event> events);

efi::Tpl CurrentTpl();

// Runs a scope at a task priority, above or below the caller's, and returns to the caller's.
class [[nodiscard]] TplGuard {
 public:
  explicit TplGuard(efi::Tpl tpl);
  TplGuard(const TplGuard&) = delete;
  ~TplGuard();

 private:
  efi::Tpl previous_;
};
