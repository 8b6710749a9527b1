#pragma once

#include "ui/widgets/widget_type.h"

namespace ui {

class SetupItem;
class Widget;

// Makes an item as the last child of `parent`, which owns it. Null for a type that has no item
// class, WidgetType::PlainView among them.
SetupItem* MakeWidget(WidgetType type, Widget& parent);

}  // namespace ui
