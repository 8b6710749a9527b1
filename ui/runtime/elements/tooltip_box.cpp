/*
 * A white box, hidden at first, around a black text with 3 pixels of padding on each side. Width
 * flows from the box to the text, height from the text back to the box.
 */
#include "ui/runtime/elements/tooltip_box.h"

#include "ui/runtime/display/screen.h"

namespace ui {
namespace {

constexpr int kPadding = 3;
constexpr int kTextSize = 12;
constexpr int kInitialSize = 100;

}  // namespace

TooltipBox::TooltipBox(View& parent) : Element(parent), text_(Create<TextElement>(view())) {
  text_.Style().size = ScaleY(kTextSize);
  text_.view().looks().SetForegroundColour(gfx::kBlack);
  text_.view().fitting().SetFitHeight(true);
  text_.view().SetPosition(kPadding, kPadding);

  view().SetSize(kInitialSize, kInitialSize);
  view().looks().SetBackgroundColour(gfx::kWhite);
  view().SetVisible(false);
}

// The text wraps at its current width, so set the box's width first. A text view 28 high makes the
// box 34.
void TooltipBox::SetTooltipText(TextView text) {
  text_.SetText(text);
  view().SetHeight(text_.view().height() + 2 * kPadding);
}

void TooltipBox::OnWidthChanged() { text_.view().SetWidth(view().width() - 2 * kPadding); }

}  // namespace ui
