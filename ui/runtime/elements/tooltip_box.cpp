#include "ui/runtime/elements/tooltip_box.h"

#include "ui/runtime/display/screen.h"

namespace ui {
namespace {

constexpr int kPadding = 3;
constexpr int kTextSize = 12;
constexpr int kInitialSize = 100;

}  // namespace

TooltipBox::TooltipBox(Widget& parent) : UiElement(parent), text_(Create<TextElement>(GetView())) {
  text_.Style().size = ScaleY(kTextSize);
  text_.GetView().looks().SetForegroundColor(gfx::kBlack);
  text_.GetView().fitting().SetFitHeight(true);
  text_.GetView().SetPosition(kPadding, kPadding);

  GetView().SetSize(kInitialSize, kInitialSize);
  GetView().looks().SetBackgroundColor(gfx::kWhite);
  GetView().SetVisible(false);
}

void TooltipBox::SetTooltipText(TextView text) {
  text_.SetText(text);
  GetView().SetHeight(text_.GetView().height() + 2 * kPadding);
}

void TooltipBox::OnWidthChanged() { text_.GetView().SetWidth(GetView().width() - 2 * kPadding); }

}  // namespace ui
