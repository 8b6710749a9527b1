#pragma once

#include "gfx/geometry.h"
#include "platform/port.h"
#include "platform/protocols/soft_keyboard.h"

namespace ui {

class ItemOwner;

// What the items need of the screens that hold them. Without screens each member does nothing.
class ItemHostPort {
 public:
  virtual ~ItemHostPort() = default;

  // With the edit field to be typed into, on the screen: the keyboard must leave it in sight.
  virtual void ShowForEdit(SoftKeyboardLayout, const gfx::Rect& /*field*/) {}
  virtual void HideSoftKeyboard() {}
  // While the user drags the keyboard, a press on it takes no edit field out of use.
  virtual bool IsKeyboardInUse() { return false; }
  // Shows the "Invalid Input Range" box, then the current screen with the focus on the owner's
  // item.
  virtual void ShowInvalidRange(ItemOwner*) {}
};

inline ItemHostPort& ItemHost() { return PortOf<ItemHostPort>(); }

}  // namespace ui
