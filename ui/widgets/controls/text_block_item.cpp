/*
 * Makes a label act as a row that can be clicked: Activate runs a stored callback, and ShowHot
 * redraws the row without a report. The link variant uses that same callback to report Select.
 */
#include "ui/widgets/controls/text_block_item.h"

#include "ui/runtime/elements/text_element.h"

namespace ui {
namespace {

constexpr int kRightReserve = 10;

}  // namespace

TextBlockItem::TextBlockItem(View& parent, int width) : LabelItem(parent) {
  view().SetWidth(width);
  SetFocusable(true);
  MakeSingleLine(text_element());
  text_element().Style().right_reserve = kRightReserve;
  style().text_colours.normal = gfx::kWhite;
  ShowTextColour(text_element().view(), VisualState::Normal);
}

void TextBlockItem::SetColours(const PerState<gfx::Colour>& text,
                               const PerState<gfx::Colour>& backgrounds) {
  style().text_colours = text;
  style().backgrounds = backgrounds;
  UpdateAppearance();
}

void TextBlockItem::ApplyAttributes(AttributeList attributes) {
  LabelItem::ApplyAttributes(attributes);
  View& text_view = text_element().view();
  text_view.fitting().SetFitHeight(true);
  // The text follows the parent's width from here on, not the width given to the constructor.
  if (const View* parent = view().parent()) text_view.SetWidth(parent->width());
}

void TextBlockItem::Activate() {
  if (on_activate_) on_activate_();
}

void TextBlockItem::ShowHot(bool hot) {
  highlight().hot = hot;
  UpdateAppearance();
}

LinkTextItem::LinkTextItem(View& parent) : TextBlockItem(parent, parent.width()) {
  // Takes the single callback slot, so a later SetCallbackObject would replace the report.
  SetCallbackObject([this] { Report({ChangeKind::Select}); });
}

bool LinkTextItem::HandleAction(ActionKind action) {
  // Tab and ShiftTab are declined before ActivateOrNavigate sees them, so they count as unhandled
  // here.
  return action != ActionKind::Tab && action != ActionKind::ShiftTab && ActivateOrNavigate(action);
}

}  // namespace ui
