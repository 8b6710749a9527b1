#include "ui/widgets/controls/divider_item.h"

#include "ui/runtime/elements/decoration_painter.h"

namespace ui {
namespace {

constexpr int kThickness = 2;

}  // namespace

DividerItem::DividerItem(View& parent)
    : SetupItem(parent),
      band_(
          Create<DecorationPainter>(content_view(), DecorationStyle::Band, Orientation::Horizontal)
              .view()) {
  style().text_colours.normal = gfx::kWhite;
}

void DividerItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  const gfx::Colour colour = style().text_colours.normal;
  band_.looks().SetForegroundColour(colour != gfx::kTransparent ? colour : gfx::kWhite);
}

void DividerItem::OnWidthChanged() {
  FitContentWidth();
  band_.SetWidth(content_view().width());
}

void DividerItem::OnHeightChanged() {
  FitContentHeight();
  band_.SetHeight(kThickness);
}

}  // namespace ui
