/*
 * Offers key-code input built on the console's extended text input. ReadKey serves the waiting_
 * queue first, which holds injected keys and a key read ahead, and then asks the console. The
 * check behind the wait event reads a key itself and puts it back, so that the reader it wakes
 * finds that key queued.
 */
#include "board/console/keyboard.h"

#include "platform/entry.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

KeyRecord ToRecord(const efi::KeyData& data) {
  KeyRecord key{data.Key.ScanCode, data.Key.UnicodeChar, data.KeyShiftState, data.KeyToggleState};
  // The character already shows the effect of Shift, as 'A' does for Shift and a.
  if (key.character >= u' ') key.shift_state &= ~efi::kEitherShift;
  // A stroke with neither scan code nor character keeps the flag, since it tells of modifiers or
  // toggles alone.
  if (data.Key != efi::InputKey{}) key.toggle_state &= ~efi::kKeyStateExposed;
  return key;
}

}  // namespace

void Keyboard::Install() {
  efi::SystemTable& system = SystemTable();
  console_ = HandleProtocol<efi::SimpleTextInputExProtocol>(system.ConsoleInHandle);
  Result<Event> key_waiting = Event::CreateWait([this] { SignalIfWaiting(); });
  if (!console_ || !key_waiting) return;
  key_waiting_ = std::move(*key_waiting);
  protocol_ = {PROTOCOL_MEMBER(Keyboard::Reset), PROTOCOL_MEMBER(Keyboard::ReadKey),
               key_waiting_.handle()};
  IgnoreStatus(InstallProtocol(system.ConsoleInHandle, protocol_),
               "the console keeps the stock keyboard, as on a board without this one");
  if (system.ConsoleOutHandle) {
    IgnoreStatus(InstallProtocol(system.ConsoleOutHandle, protocol_),
                 "the console keeps the stock keyboard, as on a board without this one");
  }
}

Status Keyboard::Reset(bool verify) {
  // Drops injected keys as well as one read ahead.
  waiting_.clear();
  return console_->Reset(console_, verify);
}

Status Keyboard::ReadKey(KeyRecord* key) {
  if (!key) return Status::InvalidParameter;
  if (!waiting_.empty()) {
    *key = waiting_.front();
    waiting_.pop_front();
    return Status::Success;
  }
  efi::KeyData data{};
  const Status status = console_->ReadKeyStrokeEx(console_, &data);
  IsOk(status) ? idle_.NoteInput() : idle_.NoteEmptyPoll();
  RETURN_IF_ERROR(status);
  *key = ToRecord(data);
  return Status::Success;
}

// The console's own event cannot be checked from here, at its priority; so read one key ahead.
void Keyboard::SignalIfWaiting() {
  KeyRecord key;
  if (IsError(ReadKey(&key))) return;
  // Goes back to the front, because ReadKey may have taken it from a queue with later keys behind
  // it.
  waiting_.push_front(key);
  key_waiting_.Signal();
}

Keyboard& KeyboardDevice() { return Singleton<Keyboard>(); }

}  // namespace board
