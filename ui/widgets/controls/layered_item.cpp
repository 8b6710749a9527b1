#include "ui/widgets/controls/layered_item.h"

namespace ui {

LayeredItem::LayeredItem(View& parent)
    : ControlItem(parent),
      image_(content_view().CreateChild()),
      overlay_(content_view().CreateChild()) {}

void LayeredItem::OnWidthChanged() {
  FitContentWidth();
  image_.SetWidth(content_view().width());
  overlay_.SetWidth(content_view().width());
}

void LayeredItem::OnHeightChanged() {
  FitContentHeight();
  image_.SetHeight(content_view().height());
  overlay_.SetHeight(content_view().height());
}

}  // namespace ui
