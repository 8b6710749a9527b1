#include "ui/widgets/controls/layered_item.h"

namespace ui {

CLayeredItem::CLayeredItem(CWidget& parent)
    : CControlItem(parent),
      image_(GetContentView().CreateChild()),
      overlay_(GetContentView().CreateChild()) {}

void CLayeredItem::OnWidthChanged() {
  FitContentWidth();
  image_.SetWidth(GetContentView().GetWidth());
  overlay_.SetWidth(GetContentView().GetWidth());
}

void CLayeredItem::OnHeightChanged() {
  FitContentHeight();
  image_.SetHeight(GetContentView().GetHeight());
  overlay_.SetHeight(GetContentView().GetHeight());
}

}  // namespace ui
