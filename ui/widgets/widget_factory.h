#pragma once

#include "ui/widgets/widget_type.h"

namespace ui {

class CSetupItem;
class CWidget;

// Makes an item as the last child of `parent`, which owns it. Null for a type that has no item
// class, WidgetType::PlainView among them.
CSetupItem* MakeWidget(WidgetType type, CWidget& parent);

}  // namespace ui
