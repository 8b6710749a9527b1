// The keys of the on-screen keyboard, and where they lie in its window.
#pragma once

#include <vector>

#include "platform/efi/text_input.h"
#include "platform/protocols/soft_keyboard.h"
#include "platform/text.h"

namespace board {

struct KeyCap {
  bool Contains(int at_x, int at_y) const {
    return at_x >= x && at_x < x + width && at_y >= y && at_y < y + height;
  }
  // The one key that types nothing.
  bool IsShift() const { return stroke == efi::InputKey{}; }

  Text label;
  efi::InputKey stroke;
  int x;
  int y;
  int width;
  int height;
};

struct KeyPlan {
  static KeyPlan Of(SoftKeyboardLayout layout, bool shifted);

  std::vector<KeyCap> keys;
  int width = 0;
  int height = 0;
};

}  // namespace board
