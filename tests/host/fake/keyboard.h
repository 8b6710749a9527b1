#pragma once

#include <deque>

#include "platform/efi/system_table.h"
#include "platform/efi/text_input.h"
#include "tests/host/fake/service.h"

namespace fake {

// A key stroke: Key::F10, u'a', Key::Tab.With(efi::kLeftShift).
struct Key {
  constexpr Key(char16_t character) : key{efi::ScanCode::None, character} {}
  constexpr Key(efi::ScanCode scan_code) : key{scan_code, 0} {}

  constexpr Key With(uint32_t held) const {
    Key modified = *this;
    modified.modifiers |= held;
    return modified;
  }

  static const Key Enter, Tab, Backspace, Escape, Up, Down, Left, Right, Home, End, Insert, Delete,
      PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12;

  efi::InputKey key;
  uint32_t modifiers = 0;
};

// The console input, with both Simple Text Input protocols. Polling it in vain takes time.
class Keyboard : public Service<Keyboard> {
 public:
  void Install(efi::SystemTable& system);

  void Push(Key key) { waiting_.push_back(key); }
  bool IsEmpty() const { return waiting_.empty(); }

 private:
  void SignalIfWaiting(efi::Event event, void*);
  Status Reset(bool verify);
  Status Read(efi::InputKey* key);
  Status ReadEx(efi::KeyData* data);

  std::deque<Key> waiting_;
  efi::SimpleTextInputProtocol simple_{};
  efi::SimpleTextInputExProtocol extended_{};
};

}  // namespace fake
