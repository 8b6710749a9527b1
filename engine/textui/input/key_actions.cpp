#include "engine/textui/input/key_actions.h"

#include <array>

#include "engine/core/hooks/hooks.h"
#include "platform/event.h"
#include "platform/services.h"
#include "platform/text.h"

namespace textui {
namespace {

using efi::ScanCode;

struct KeyAction {
  ActionKind kind;
  KeyEntry key;
};

constexpr KeyAction kKeyActions[] = {
    {ActionKind::Select, {.character = efi::kCharEnter}},
    {ActionKind::Tab, {.character = efi::kCharTab}},
    {ActionKind::ShiftTab, {.character = efi::kCharTab, .shift_state = efi::kEitherShift}},
    {ActionKind::Backspace, {.character = efi::kCharBackspace}},
    {ActionKind::Minus, {.character = u'-'}},
    {ActionKind::Space, {.character = u' '}},
    {ActionKind::Plus, {.character = u'+'}},
    {ActionKind::Left, {ScanCode::Left}},
    {ActionKind::Right, {ScanCode::Right}},
    {ActionKind::Up, {ScanCode::Up}},
    {ActionKind::Down, {ScanCode::Down}},
    {ActionKind::Escape, {ScanCode::Escape}},
    {ActionKind::PageUp, {ScanCode::PageUp}},
    {ActionKind::PageDown, {ScanCode::PageDown}},
    {ActionKind::ScrollHelpUp, {.character = u'k'}},
    {ActionKind::ScrollHelpDown, {.character = u'm'}},
    {ActionKind::Home, {ScanCode::Home}},
    {ActionKind::End, {ScanCode::End}},
};

constexpr Duration kKeyWait = Milliseconds(50);

bool IsEmpty(const KeyRecord& key) { return key.scan_code == ScanCode::None && key.character == 0; }

Result<KeyRecord> ReadWaitingKey(KeyCodeInputProtocol& keyboard) {
  KeyRecord key;
  RETURN_IF_ERROR(keyboard.ReadKey(&keyboard, &key));
  if (key.IsPartial() && IsEmpty(key)) return Status::NotReady;
  return key;
}

Status WaitForKey(KeyCodeInputProtocol& keyboard) {
  ASSIGN_OR_RETURN(const Event timeout, Event::After(kKeyWait));
  return WaitForAny(std::array{keyboard.WaitForKey, timeout.handle()}).status();
}

}  // namespace

ActionKind GetKeyActionCode(KeyRecord key) {
  for (const KeyAction& entry : kKeyActions) {
    if (KeyMatches(key, entry.key)) return entry.kind;
  }
  if (IsLetter(key.character)) return ActionKind::Letter;
  return IsDigit(key.character) ? ActionKind::Digit : ActionKind::None;
}

ActionKind GetMouseActionCode(engine::MouseRecord mouse) {
  switch (mouse.event) {
    case engine::MouseEvent::RightClick:
      return ActionKind::Escape;
    case engine::MouseEvent::LeftClick:
      return ActionKind::MouseClick;
    case engine::MouseEvent::DoubleClick:
      return ActionKind::Select;
    case engine::MouseEvent::LeftDown:
      return ActionKind::MouseDown;
    case engine::MouseEvent::LeftUp:
      return ActionKind::MouseUp;
  }
  return ActionKind::None;
}

bool KeyShiftStateMatches(uint32_t key_state, uint32_t wanted_state) {
  for (uint32_t pair :
       {efi::kEitherShift, efi::kEitherControl, efi::kEitherAlt, efi::kEitherLogo}) {
    if ((wanted_state & pair) == pair && (key_state & pair) != 0) key_state |= pair;
  }
  return ((key_state ^ wanted_state) & ~efi::kShiftStateValid) == 0;
}

bool KeyMatches(const KeyRecord& key, const KeyEntry& entry) {
  return key.scan_code == entry.scan_code && key.character == entry.character &&
         KeyShiftStateMatches(key.shift_state, entry.shift_state);
}

KeyEntry ToKeyEntry(const KeyRecord& key) {
  return {key.scan_code, key.character, key.shift_state};
}

bool IsLockOrModifierKey(const KeyRecord& key) {
  constexpr uint32_t kCapsLock = 31, kNumLock = 85, kScrollLock = 103;
  return IsEmpty(key) || key.physical_key == kCapsLock || key.physical_key == kNumLock ||
         key.physical_key == kScrollLock;
}

Result<KeyRecord> ReadKeyStroke() {
  auto* keyboard = HandleProtocol<KeyCodeInputProtocol>(SystemTable().ConsoleInHandle);
  // A dialog opened from a notify function may not wait for events, but it can still poll.
  if (!keyboard || IsError(WaitForKey(*keyboard))) Stall(kKeyWait);
  if (!keyboard) return Status::Unsupported;

  ASSIGN_OR_RETURN(const KeyRecord key, ReadWaitingKey(*keyboard));
  while (ReadWaitingKey(*keyboard)) {
  }
  return key;
}

ActionKind RunKeyHook(const KeyRecord& key) {
  return engine::Hooks().key_to_action.RunOr(GetKeyActionCode, key);
}

ActionKind RunControlHook(const engine::MouseRecord& mouse) {
  return engine::Hooks().mouse_to_action.RunOr(GetMouseActionCode, mouse);
}

}  // namespace textui
