#pragma once

#include <cstdint>

namespace engine {

// What a key or a mouse event means, to the text dialogs and to the graphical items alike.
enum class ActionKind : uint8_t {
  None = 0,
  Left = 1,
  Right = 2,
  Up = 3,
  Down = 4,
  PageUp = 5,
  PageDown = 6,
  Tab = 7,
  ShiftTab = 8,
  Select = 9,
  Plus = 10,
  Minus = 11,
  Backspace = 12,
  Escape = 13,
  Letter = 14,
  Digit = 15,
  ScrollHelpUp = 16,    // Lower-case k, which is therefore no Letter.
  ScrollHelpDown = 17,  // Lower-case m, likewise.
  Home = 18,
  End = 19,
  MouseClick = 20,
  MouseDown = 21,
  MouseUp = 22,
  Space = 24,
  ScrollToEnd = 25,  // No key: screens send it to a vertical list.
};

enum class MouseEvent : uint32_t {
  RightClick = 1,
  LeftClick = 2,
  DoubleClick = 4,
  LeftDown = 6,
  LeftUp = 9,
};

// A mouse event on a cell of the text screen.
struct MouseRecord {
  int row = 0;
  int column = 0;
  MouseEvent event{};
};

}  // namespace engine
