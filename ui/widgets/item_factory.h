#pragma once

#include "ui/widgets/item_type.h"

namespace ui {

class SetupItem;
class View;

// Makes an item as the last child of `parent`, which owns it. Null for a type that has no item
// class, ItemType::PlainView among them.
SetupItem* MakeItem(ItemType type, View& parent);

}  // namespace ui
