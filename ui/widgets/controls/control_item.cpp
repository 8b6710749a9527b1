#include "ui/widgets/controls/control_item.h"

#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"

namespace ui {

void ControlItem::SetItemState(ItemState state) {
  // A control that is not enabled would never hear the pointer leave.
  if (highlight().hovered && state != ItemState::Normal) SetActiveOff();
  SetupItem::SetItemState(state);
  if (state != ItemState::Hidden) UpdateAppearance();
}

void ControlItem::SetHotOn() {
  SetupItem::SetHotOn();
  UpdateAppearance();
}

void ControlItem::SetHotOff() {
  SetupItem::SetHotOff();
  UpdateAppearance();
}

void ControlItem::OnPointerEnter(const PointerEvent& event) {
  if (!IsEnabled() || highlight().hovered) return;
  SetActiveOn();
  UpdateAppearance();
  OnHoverBegan(event);
}

void ControlItem::OnPointerLeave(const PointerEvent& event) {
  if (!IsEnabled()) return;
  SetActiveOff();
  UpdateAppearance();
  OnHoverEnded(event);
}

bool ControlItem::ActivateOrNavigate(ActionKind action) {
  if (action != ActionKind::Select) return PostNotification(action);
  const KeepAlive keep_alive(view());
  Activate();
  return true;
}

TextElement& ControlItem::CreateText(View& parent) {
  TextElement& text = Create<TextElement>(parent);
  text.Style().size = ScaleY(kDefaultTextSize);
  ShowTextColour(text.view(), VisualState::Normal);
  return text;
}

void ControlItem::FitTextWidth(TextElement& text) {
  FitContentWidth();
  if (!text.view().fitting().FitsWidth()) text.view().SetWidth(content_view().width());
}

void ControlItem::FitTextHeight(TextElement& text) {
  FitContentHeight();
  if (!text.view().fitting().FitsHeight()) text.view().SetHeight(content_view().height());
}

void ControlItem::FitToText(const TextElement& text, int minimum_height) {
  const View& text_view = text.view();
  const bool empty = text.text().empty();
  if (text_view.fitting().FitsHeight()) {
    view().SetHeight(empty ? 0 : std::max(text_view.height(), minimum_height));
  }
  if (text_view.fitting().FitsWidth()) view().SetWidth(empty ? 0 : text_view.width());
}

void MakeSingleLine(TextElement& text) {
  text.Style().multi_line = false;
  text.Style().word_break = false;
}

}  // namespace ui
