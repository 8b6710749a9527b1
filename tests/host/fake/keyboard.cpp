#include "tests/host/fake/keyboard.h"

#include "platform/services.h"
#include "tests/host/fake/scheduler.h"

namespace fake {

constexpr Key Key::Enter = efi::kCharEnter;
constexpr Key Key::Tab = efi::kCharTab;
constexpr Key Key::Backspace = efi::kCharBackspace;
constexpr Key Key::Escape = efi::ScanCode::Escape;
constexpr Key Key::Up = efi::ScanCode::Up;
constexpr Key Key::Down = efi::ScanCode::Down;
constexpr Key Key::Left = efi::ScanCode::Left;
constexpr Key Key::Right = efi::ScanCode::Right;
constexpr Key Key::Home = efi::ScanCode::Home;
constexpr Key Key::End = efi::ScanCode::End;
constexpr Key Key::Insert = efi::ScanCode::Insert;
constexpr Key Key::Delete = efi::ScanCode::Delete;
constexpr Key Key::PageUp = efi::ScanCode::PageUp;
constexpr Key Key::PageDown = efi::ScanCode::PageDown;
constexpr Key Key::F1 = efi::ScanCode::F1;
constexpr Key Key::F2 = efi::ScanCode::F2;
constexpr Key Key::F3 = efi::ScanCode::F3;
constexpr Key Key::F4 = efi::ScanCode::F4;
constexpr Key Key::F5 = efi::ScanCode::F5;
constexpr Key Key::F6 = efi::ScanCode::F6;
constexpr Key Key::F7 = efi::ScanCode::F7;
constexpr Key Key::F8 = efi::ScanCode::F8;
constexpr Key Key::F9 = efi::ScanCode::F9;
constexpr Key Key::F10 = efi::ScanCode::F10;
constexpr Key Key::F11 = efi::ScanCode::F11;
constexpr Key Key::F12 = efi::ScanCode::F12;

void Keyboard::Install(efi::SystemTable& system) {
  efi::Event event = nullptr;
  IgnoreStatus(
      Scheduler::Get().CreateEvent(efi::kEventNotifyWait, efi::Tpl::Notify,
                                   FAKE_SERVICE(Keyboard::SignalIfWaiting), nullptr, &event),
      "the fake goes on whatever this returns, as the firmware does");
  simple_ = {FAKE_MEMBER(Keyboard::Reset), FAKE_MEMBER(Keyboard::Read), event};
  extended_ = {FAKE_MEMBER(Keyboard::Reset), FAKE_MEMBER(Keyboard::ReadEx), event};
  system.ConIn = &simple_;
  IgnoreStatus(InstallProtocol(system.ConsoleInHandle, simple_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(system.ConsoleInHandle, extended_),
               "the fake goes on whatever this returns, as the firmware does");
}

void Keyboard::SignalIfWaiting(efi::Event event, void*) {
  if (!IsEmpty())
    IgnoreStatus(Scheduler::Get().SignalEvent(event),
                 "the fake goes on whatever this returns, as the firmware does");
}

Status Keyboard::Reset(bool) {
  waiting_.clear();
  return Status::Success;
}

Status Keyboard::Read(efi::InputKey* key) {
  efi::KeyData data{};
  RETURN_IF_ERROR(ReadEx(&data));
  *key = data.Key;
  return Status::Success;
}

Status Keyboard::ReadEx(efi::KeyData* data) {
  if (IsEmpty()) {
    Scheduler::Get().Wait(Milliseconds(4));
    return Status::NotReady;
  }
  *data = {waiting_.front().key, efi::kShiftStateValid | waiting_.front().modifiers,
           efi::kToggleStateValid};
  waiting_.pop_front();
  return Status::Success;
}

}  // namespace fake
