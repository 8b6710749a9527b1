#include "ui/widgets/controls/divider_item.h"

#include "ui/runtime/elements/decoration_painter.h"

namespace ui {
namespace {

constexpr int kThickness = 2;

}  // namespace

CDividerItem::CDividerItem(CWidget& parent)
    : CSetupItem(parent),
      band_(Create<CDecorationPainter>(GetContentView(), DecorationStyle::Band,
                                       Orientation::Horizontal)
                .GetView()) {
  text_colours_.normal = gfx::kWhite;
}

void CDividerItem::ApplyAttributes(AttributeList attributes) {
  CSetupItem::ApplyAttributes(attributes);
  const gfx::Color colour = text_colours_.normal;
  band_.SetForegroundColor(colour != gfx::kTransparent ? colour : gfx::kWhite);
}

void CDividerItem::OnWidthChanged() {
  FitContentWidth();
  band_.SetWidth(GetContentView().GetWidth());
}

void CDividerItem::OnHeightChanged() {
  FitContentHeight();
  band_.SetHeight(kThickness);
}

}  // namespace ui
