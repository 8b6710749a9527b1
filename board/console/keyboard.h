#pragma once

#include <deque>

#include "board/console/idle_reporter.h"
#include "platform/event.h"
#include "platform/protocols/key_code_input.h"

namespace board {

// Key-code input over the console input. It works at any priority up to Tpl::Notify. A singleton.
class Keyboard {
 public:
  // On both console handles, since the driver takes the one for the other.
  void Install();

  // A key stroke from another source, such as the on-screen keyboard.
  void Inject(const KeyRecord& key) { waiting_.push_back(key); }

 private:
  Status Reset(bool verify);
  Status ReadKey(KeyRecord* key);
  void SignalIfWaiting();

  efi::SimpleTextInputExProtocol* console_ = nullptr;
  std::deque<KeyRecord> waiting_;
  IdleReporter idle_{u"keyboard idle"};
  Event key_waiting_;
  KeyCodeInputProtocol protocol_{};
};

Keyboard& KeyboardDevice();

}  // namespace board
