#pragma once

#include <cstdint>

#include "engine/core/input/action_kind.h"

namespace ui {

class View;

using engine::ActionKind;

struct PointerEvent {
  // Relative to the view that got the event first; they stay as they are while it climbs the tree.
  int x = 0;
  int y = 0;
  View* hit = nullptr;  // The view under the pointer, if any.
};

// Codes that travel through the view tree to Element::HandleNotify.
enum class Notify : uint32_t {
  Rearrange = 3,  // A child asks its containers to apply their order again.
  Left = 0x9006,
  Right = 0x9007,
  Up = 0x9008,
  Down = 0x9009,
  ScrollIntoView = 0x900C,
  Tab = 0x900D,
  Collapse = 0x900E,
  Expand = 0x900F,
  PageUp = 0x9010,
  PageDown = 0x9011,
  Home = 0x9012,
  End = 0x9013,
  ShiftTab = 0x9014,
  HotOn = 0x10001,
  HotOff = 0x10002,
  HoverOn = 0x10003,
  HoverOff = 0x10004,
  DropDownClosed = 0x10009,
};

// What a view tells its listeners. A listener hears every change that shares a bit with its mask,
// so Raised also wakes the listeners of X and Dirty, and Layout those of Y and Dirty. Scroll
// thumbs, tree heights and the fan chart depend on that.
enum class ViewChange : uint32_t {
  X = 1,
  Y = 2,
  Width = 4,
  Height = 8,
  Dirty = 16,
  Raised = 17,
  Layout = 18,
};

constexpr ViewChange operator|(ViewChange a, ViewChange b) {
  return static_cast<ViewChange>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

}  // namespace ui
