#pragma once

#include <functional>

#include "platform/singleton.h"
#include "ui/widgets/change_event.h"

namespace ui {

enum class KeyboardLayout { Numeric = 1, Text = 3 };

// What the items share with each other and with the screens built from them.
struct ItemContext {
  // Off while a page slides or a drop-down or picker is open: the periodic refresh then leaves
  // pages alone.
  bool page_idle = true;

  // What an edit field asks of the screens. Each may be left empty.
  // With the field to be typed into, on the screen: the keyboard must leave it in sight.
  std::function<void(KeyboardLayout, const gfx::Rect& field)> show_keyboard;
  std::function<void()> hide_keyboard;
  std::function<bool()> is_keyboard_in_use;
  // Shows the "Invalid Input Range" box, then the current screen with the focus on the owner's
  // item.
  std::function<void(ItemOwner*)> show_invalid_range;
};

inline ItemContext& Context() { return Singleton<ItemContext>(); }

}  // namespace ui
