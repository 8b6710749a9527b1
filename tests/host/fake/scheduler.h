#pragma once

#include <deque>
#include <list>
#include <memory>
#include <optional>

#include "platform/efi/runtime_services.h"
#include "platform/event.h"
#include "tests/host/fake/fiber.h"
#include "tests/host/fake/service.h"

namespace fake {

// The virtual clock, with the events and task priorities that hang from it. Time passes only when
// the code under test waits or polls, and that is also when the test gets its turn.
class Scheduler : public Service<Scheduler> {
 public:
  void Fill(efi::BootServices& table);

  // Since power-on.
  Duration now() const { return {now_}; }

  // Lets time pass while timers fire.
  void Wait(Duration duration);

  // Charges time for work; timers catch up at the next wait.
  void Spend(Duration duration);

  // The test's side.
  void Start(std::function<void()> firmware);
  bool IsRunning() const { return fiber_ && !fiber_->HasEnded(); }
  void RunFor(Duration duration);

  // Stops the started code for good.
  [[noreturn]] void Reset(efi::ResetType type);
  std::optional<efi::ResetType> reset() const { return reset_; }

  // Keeps notifications from running while the power goes.
  void Freeze() { frozen_ = true; }

  size_t open_events() const { return events_.size(); }
  bool IsOpen(efi::Event event) { return Find(event); }

  efi::Tpl RaiseTpl(efi::Tpl tpl);
  void RestoreTpl(efi::Tpl tpl);
  Status SignalEvent(efi::Event event);
  Status CreateEvent(uint32_t type, efi::Tpl tpl, efi::EventNotify notify, void* context,
                     efi::Event* event);

 private:
  struct Record {
    efi::Event handle;
    uint32_t type;
    efi::Tpl tpl;
    efi::EventNotify notify;
    void* context;
    std::optional<Guid> group;
    std::optional<uint64_t> due;
    uint64_t period = 0;
    bool signalled = false;
  };

  Record* Find(efi::Event event);
  Record* NextTimer();
  bool IsInside() const { return fiber_ && fiber_->IsCurrent(); }
  void Mark(Record& event);
  void Enqueue(Record& event);
  void Dispatch();
  Status Test(efi::Event event);

  Status CreateEventEx(uint32_t type, efi::Tpl tpl, efi::EventNotify notify, void* context,
                       const Guid* group, efi::Event* event);
  Status SetTimer(efi::Event event, efi::TimerDelay type, uint64_t time);
  Status WaitForEvent(size_t count, const efi::Event* events, size_t* index);
  Status CheckEvent(efi::Event event);
  Status CloseEvent(efi::Event event);
  Status Stall(size_t microseconds);

  uint64_t now_ = 0;
  uint64_t turn_ends_ = 0;
  uint64_t waited_directly_ = 0;
  efi::Tpl tpl_ = efi::Tpl::Application;
  std::list<Record> events_;
  std::deque<Record*> pending_;
  uintptr_t last_handle_ = 0;
  bool frozen_ = false;
  std::optional<efi::ResetType> reset_;
  std::unique_ptr<Fiber> fiber_;
};

}  // namespace fake
