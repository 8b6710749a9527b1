#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gfx/geometry.h"
#include "platform/protocols/key_code_input.h"
#include "ui/runtime/input/pointer_source_port.h"
#include "ui/runtime/view/events.h"

namespace ui {

class InputManager;

// Follows the pointer for the length of a drag. Destroying it removes it from the input manager.
class PointerListener {
 public:
  PointerListener() = default;
  PointerListener(const PointerListener&) = delete;
  PointerListener& operator=(const PointerListener&) = delete;
  virtual ~PointerListener();

  void StartListening();
  void StopListening();
  bool IsListening() const { return manager_ != nullptr; }

  // In screen coordinates, after the views had their events.
  virtual void OnPointerMove(gfx::Point point) = 0;

 private:
  friend class InputManager;

  InputManager* manager_ = nullptr;
};

// Polls the keyboard and the pointer and hands what they report to the focus dispatcher and the
// pointer handler.
class InputManager {
 public:
  ~InputManager();

  gfx::Point pointer_position() const { return pointer_position_; }
  bool IsLeftButtonHeld() const { return held_ == Button::Left; }

  // The key being handled, or handled last. A wheel step counts as a plain Up or Down key.
  const KeyRecord& last_key() const { return last_key_; }

  // Each returns whether there was input. Keys queued behind the first are discarded.
  bool PollKeyboard();
  bool PollPointer();

  // Handles `key` as if it had just been typed.
  void DispatchKeyCode(const KeyRecord& key);

  // Ends a press without a click and drops every pointer listener.
  void CancelPointerPress();

 private:
  friend class PointerListener;

  enum class Button { None, Left, Right, Third };

  void DispatchButton(Button button);
  void DropListeners();
  void DispatchMove();

  KeyRecord last_key_;
  gfx::Point pointer_position_;
  Button held_ = Button::None;
  std::vector<PointerListener*> listeners_;
};

InputManager& Inputs();

inline void CancelPointerPress() { Inputs().CancelPointerPress(); }

}  // namespace ui
