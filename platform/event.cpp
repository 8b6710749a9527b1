#include "platform/event.h"

#include "platform/services.h"

namespace {

constexpr uint64_t kTimerUnitsPerMicrosecond = 10;

// Returns the priority that it leaves. Going by way of the top works in both directions.
efi::Tpl MoveToTpl(efi::Tpl tpl) {
  const efi::Tpl previous = BootServices().RaiseTpl(efi::Tpl::HighLevel);
  BootServices().RestoreTpl(tpl);
  return previous;
}

Status SetTimer(efi::Event event, efi::TimerDelay type, Duration duration) {
  return BootServices().SetTimer(event, type, duration.microseconds * kTimerUnitsPerMicrosecond);
}

}  // namespace

void Stall(Duration duration) {
  IgnoreStatus(BootServices().Stall(duration.microseconds),
               "a stall only fails for lengths that no caller asks for");
}

Result<Event> Event::Create(Notify notify, efi::Tpl tpl) {
  const uint32_t type = efi::kEventTimer | (notify ? efi::kEventNotifySignal : 0);
  return Open(type, tpl, std::move(notify), nullptr);
}

Result<Event> Event::CreateWait(Notify poll, efi::Tpl tpl) {
  return Open(efi::kEventNotifyWait, tpl, std::move(poll), nullptr);
}

Result<Event> Event::OnGroup(const Guid& group, Notify notify, efi::Tpl tpl) {
  return Open(efi::kEventNotifySignal, tpl, std::move(notify), &group);
}

Result<Event> Event::OnProtocol(const Guid& protocol, Notify notify, efi::Tpl tpl) {
  ASSIGN_OR_RETURN(Event event, Create(std::move(notify), tpl));
  RETURN_IF_ERROR(
      BootServices().RegisterProtocolNotify(&protocol, event.handle_, &event.registration_));
  return event;
}

Result<Event> Event::After(Duration delay, Notify notify, efi::Tpl tpl) {
  ASSIGN_OR_RETURN(Event event, Create(std::move(notify), tpl));
  RETURN_IF_ERROR(event.StartTimer(delay));
  return event;
}

Result<Event> Event::Every(Duration period, Notify notify, efi::Tpl tpl) {
  ASSIGN_OR_RETURN(Event event, Create(std::move(notify), tpl));
  RETURN_IF_ERROR(event.StartPeriodicTimer(period));
  return event;
}

Result<Event> Event::Open(uint32_t type, efi::Tpl tpl, Notify notify, const Guid* group) {
  Event event;
  if (notify) {
    event.closure_ = MakeRef<Closure>();
    event.closure_->notify = std::move(notify);
  }
  RETURN_IF_ERROR(BootServices().CreateEventEx(type, tpl, event.closure_ ? Dispatch : nullptr,
                                               event.closure_.get(), group, &event.handle_));
  return event;
}

void EFIAPI Event::Dispatch(efi::Event, void* closure) {
  const Ref keep_alive(static_cast<Closure*>(closure));
  keep_alive->notify();
}

Event& Event::operator=(Event&& other) noexcept {
  if (this == &other) return *this;
  Close();
  handle_ = std::exchange(other.handle_, nullptr);
  registration_ = std::exchange(other.registration_, nullptr);
  closure_ = std::move(other.closure_);
  return *this;
}

Status Event::StartTimer(Duration delay) {
  return SetTimer(handle_, efi::TimerDelay::Relative, delay);
}

Status Event::StartPeriodicTimer(Duration period) {
  return SetTimer(handle_, efi::TimerDelay::Periodic, period);
}

void Event::Signal() {
  IgnoreStatus(BootServices().SignalEvent(handle_), "signalling a live event cannot fail");
}

bool Event::Check() { return BootServices().CheckEvent(handle_) == Status::Success; }

void Event::Close() {
  if (handle_)
    IgnoreStatus(BootServices().CloseEvent(std::exchange(handle_, nullptr)),
                 "the event is forgotten either way");
  registration_ = nullptr;
  closure_ = nullptr;
}

Status SignalEventGroup(const Guid& group) {
  ASSIGN_OR_RETURN(Event member, Event::OnGroup(group, [] {}));
  member.Signal();
  return Status::Success;
}

Result<size_t> WaitForAny(std::span<const efi::Event> events) {
  size_t index = 0;
  RETURN_IF_ERROR(BootServices().WaitForEvent(events.size(), events.data(), &index));
  return index;
}

efi::Tpl CurrentTpl() {
  const efi::Tpl tpl = BootServices().RaiseTpl(efi::Tpl::HighLevel);
  BootServices().RestoreTpl(tpl);
  return tpl;
}

TplGuard::TplGuard(efi::Tpl tpl) : previous_(MoveToTpl(tpl)) {}

TplGuard::~TplGuard() { MoveToTpl(previous_); }
