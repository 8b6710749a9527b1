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
  // What an item opens over the rows around it (a picker, a list), from its opening to its
  // closing: the keyboard leaves it in sight with the field.
  virtual void ShowPopOver(View& /*opened*/) {}
  virtual void HidePopOver(View& /*opened*/) {}
  // Shows the "Invalid Input Range" box, then the current screen with the focus on the owner's
  // item.
  virtual void ShowInvalidRange(ItemOwner*) {}
};

inline ItemHostPort& ItemHost() { return PortOf<ItemHostPort>(); }

}  // namespace ui
