#pragma once

#include "platform/port.h"
#include "platform/protocols/soft_keyboard.h"

namespace ui {

class ItemOwner;
class View;

// What the items need of the screens that hold them. Without screens each member does nothing.
class ItemHostPort {
 public:
  virtual ~ItemHostPort() = default;

  // With the edit field to be typed into: the keyboard must leave it in sight until it is hidden,
  // wherever the field moves.
  virtual void ShowForEdit(SoftKeyboardLayout, View& /*field*/) {}
  virtual void HideSoftKeyboard() {}
  // An item that opens over the rows around it, from its opening to its closing: the keyboard
  // leaves all that it opened in sight with the field.
  virtual void ShowPopOver(View& /*item*/) {}
  virtual void HidePopOver(View& /*item*/) {}
  // Shows the "Invalid Input Range" box, then the current screen with the focus on the owner's
  // item.
  virtual void ShowInvalidRange(ItemOwner*) {}
};

inline ItemHostPort& ItemHost() { return PortOf<ItemHostPort>(); }

}  // namespace ui
