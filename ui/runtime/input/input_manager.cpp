#include "ui/runtime/input/input_manager.h"

#include <algorithm>

#include "engine/textui/input/key_actions.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/runtime/input/pointer_handler.h"
#include "ui/runtime/slots.h"

namespace ui {
namespace {

KeyCodeInputProtocol* KeyCodeInput() {
  return HandleProtocol<KeyCodeInputProtocol>(SystemTable().ConsoleInHandle);
}

// A modifier on its own is no key.
std::optional<KeyRecord> ReadKeyCode(KeyCodeInputProtocol& input) {
  KeyRecord key;
  if (IsError(input.ReadKey(&input, &key))) return std::nullopt;
  const bool is_empty = key.scan_code == efi::ScanCode::None && key.character == 0;
  return key.IsPartial() && is_empty ? std::nullopt : std::optional(key);
}

std::optional<KeyRecord> ReadTextInput() {
  auto* input = HandleProtocol<efi::SimpleTextInputExProtocol>(SystemTable().ConsoleInHandle);
  efi::KeyData data{};
  if (input == nullptr || IsError(input->ReadKeyStrokeEx(input, &data))) return std::nullopt;
  return KeyRecord{.scan_code = data.Key.ScanCode,
                   .character = data.Key.UnicodeChar,
                   .shift_state = data.KeyShiftState,
                   .toggle_state = data.KeyToggleState};
}

// Keys must not pile up behind a slow frame, so the board's keyboard is drained.
std::optional<KeyRecord> ReadFirstKey() {
  KeyCodeInputProtocol* input = KeyCodeInput();
  if (input == nullptr) return ReadTextInput();
  const std::optional<KeyRecord> first = ReadKeyCode(*input);
  while (first && ReadKeyCode(*input)) {
  }
  return first;
}

}  // namespace

PointerListener::~PointerListener() { StopListening(); }

void PointerListener::StartListening() {
  if (IsListening()) return;
  manager_ = &Inputs();
  FillFreeSlot(manager_->listeners_, this);
}

void PointerListener::StopListening() {
  if (!IsListening()) return;
  auto& listeners = std::exchange(manager_, nullptr)->listeners_;
  *std::find(listeners.begin(), listeners.end(), this) = nullptr;
}

InputManager::~InputManager() { DropListeners(); }

void InputManager::DropListeners() {
  for (PointerListener* listener : listeners_) {
    if (listener != nullptr) listener->StopListening();
  }
}

bool InputManager::PollKeyboard() {
  const std::optional<KeyRecord> key = ReadFirstKey();
  if (key) DispatchKeyCode(*key);
  return key.has_value();
}

void InputManager::DispatchKeyCode(const KeyRecord& key) {
  last_key_ = key;
  FocusOrder().OnKey(textui::RunKeyHook(key));
}

bool InputManager::PollPointer() {
  const std::optional<PointerState> state = PointerSource().ReadState();
  if (!state) return false;
  if (state->wheel_up || state->wheel_down) {
    DispatchKeyCode({.scan_code = state->wheel_up ? efi::ScanCode::Up : efi::ScanCode::Down});
    return true;
  }

  // The cursor moves first: a handler may place a tooltip by it, or open a modal loop.
  pointer_position_ = state->position;
  if (View* cursor = Windows().cursor_view()) {
    cursor->SetPosition(pointer_position_.x, pointer_position_.y);
  }
  DispatchButton(state->left    ? Button::Left
                 : state->right ? Button::Right
                 : state->third ? Button::Third
                                : Button::None);
  return true;
}

void InputManager::DispatchButton(Button button) {
  // Noted before any handler runs, so that a modal loop inside one does not see the change again.
  const Button before = std::exchange(held_, button);
  PointerHandler& handler = Pointer();
  if (before != button) {
    if (before == Button::Left) handler.OnLeftRelease(pointer_position_);
    if (before == Button::Right) handler.OnRightRelease();
  }
  if (button == Button::Third) return handler.OnThirdButton(pointer_position_);
  if (button == Button::None || button == before) return DispatchMove();
  if (button == Button::Left) return handler.OnLeftPress(pointer_position_);
  handler.OnRightPress(pointer_position_);
}

void InputManager::DispatchMove() {
  Pointer().OnMove(pointer_position_);
  for (size_t i = 0; i < listeners_.size(); ++i) {
    if (listeners_[i] != nullptr) listeners_[i]->OnPointerMove(pointer_position_);
  }
}

void InputManager::CancelPointerPress() {
  Pointer().CancelPress();
  DropListeners();
}

InputManager& Inputs() { return Singleton<InputManager>(); }

}  // namespace ui
