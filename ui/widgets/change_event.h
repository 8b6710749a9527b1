// How an item reports to its owner.
#pragma once

#include <functional>

#include "engine/core/input/action_kind.h"
#include "ui/widgets/item_value.h"

namespace ui {

// Base of the record that an owner ties to an item and gets back with every report.
struct ItemOwner {};

enum class ChangeKind {
  Help,    // The focus entered a row, or (with a value) left it.
  Select,  // Activated or chosen; with the new value where the item has one.
  Back,    // Esc, or a click beside a list that closes on one.
  Key,     // A key that no item took, or one typed into a password field.
  Tick,
  PickerOpened,
  PickerClosed,
  FocusGained,         // With the value 1.
  FocusLost,           // With the value 0.
  PointerEntered,      // With the value 0.
  PointerLeft,         // With the value 1.
  CurrentItemChanged,  // See ChangeEvent::current_item.
  AboutToEdit,         // An edit field is about to change its text.
  LabelClicked,
};

struct ChangeEvent {
  // The owner of a password field writes this into `character` to refuse it.
  static constexpr char16_t kRefusedCharacter = 0x2000;

  // Select for Enter, Back for Esc and Key for every other action.
  static ChangeEvent ForAction(engine::ActionKind action) {
    ChangeKind kind = ChangeKind::Key;
    if (action == engine::ActionKind::Select) kind = ChangeKind::Select;
    if (action == engine::ActionKind::Escape) kind = ChangeKind::Back;
    return {.kind = kind, .action = action};
  }

  ChangeKind kind;
  ItemValue value = {};
  // The cause, where the item tells it: the key's action, or MouseClick for a button or a list's
  // row that a click chose. A handler tells a click from Enter by it.
  engine::ActionKind action = engine::ActionKind::None;
  ItemOwner* current_item = nullptr;

  bool IsClick() const { return action == engine::ActionKind::MouseClick; }

  // The owner may write these two.
  char16_t character = 0;  // What was typed into a password field.
  bool handled = false;    // Whether it used a key that a page offered.
};

// The owner may destroy the item, or its whole page, inside the call.
using ChangeCallback = std::function<void(ItemOwner* owner, ChangeEvent& event)>;

}  // namespace ui
