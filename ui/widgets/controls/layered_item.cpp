#include "ui/widgets/controls/layered_item.h"

namespace ui {

LayeredItem::LayeredItem(Widget& parent)
    : ControlItem(parent),
      image_(GetContentView().CreateChild()),
      overlay_(GetContentView().CreateChild()) {}

void LayeredItem::OnWidthChanged() {
  FitContentWidth();
  image_.SetWidth(GetContentView().width());
  overlay_.SetWidth(GetContentView().width());
}

void LayeredItem::OnHeightChanged() {
  FitContentHeight();
  image_.SetHeight(GetContentView().height());
  overlay_.SetHeight(GetContentView().height());
}

}  // namespace ui
