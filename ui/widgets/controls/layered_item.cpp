#include "ui/widgets/controls/layered_item.h"

namespace ui {

LayeredItem::LayeredItem(Widget& parent)
    : ControlItem(parent),
      image_(GetContentView().CreateChild()),
      overlay_(GetContentView().CreateChild()) {}

void LayeredItem::OnWidthChanged() {
  FitContentWidth();
  image_.SetWidth(GetContentView().GetWidth());
  overlay_.SetWidth(GetContentView().GetWidth());
}

void LayeredItem::OnHeightChanged() {
  FitContentHeight();
  image_.SetHeight(GetContentView().GetHeight());
  overlay_.SetHeight(GetContentView().GetHeight());
}

}  // namespace ui
