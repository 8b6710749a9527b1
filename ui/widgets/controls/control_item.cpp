#include "ui/widgets/controls/control_item.h"

#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"

namespace ui {

void CControlItem::SetItemState(ItemState state) {
  // A control that is not enabled would never hear the pointer leave.
  if (hovered_ && state != ItemState::Normal) SetActiveOff();
  CSetupItem::SetItemState(state);
  if (state != ItemState::Hidden) UpdateAppearance();
}

void CControlItem::SetHotOn() {
  CSetupItem::SetHotOn();
  UpdateAppearance();
}

void CControlItem::SetHotOff() {
  CSetupItem::SetHotOff();
  UpdateAppearance();
}

void CControlItem::OnPointerEnter(const PointerEvent& event) {
  if (!IsEnabled() || hovered_) return;
  SetActiveOn();
  UpdateAppearance();
  OnHoverBegan(event);
}

void CControlItem::OnPointerLeave(const PointerEvent& event) {
  if (!IsEnabled()) return;
  SetActiveOff();
  UpdateAppearance();
  OnHoverEnded(event);
}

bool CControlItem::ActivateOrNavigate(ActionKind action) {
  if (action != ActionKind::Select) return PostNotification(action);
  const KeepAlive keep_alive(GetView());
  Activate();
  return true;
}

CTextElement& CControlItem::CreateText(CWidget& parent) {
  CTextElement& text = Create<CTextElement>(parent);
  text.Style().size = ScaleY(kDefaultTextSize);
  ShowTextColour(text.GetView(), VisualState::Normal);
  return text;
}

void CControlItem::FitTextWidth(CTextElement& text) {
  FitContentWidth();
  if (!text.GetView().FitsWidth()) text.GetView().SetWidth(GetContentView().GetWidth());
}

void CControlItem::FitTextHeight(CTextElement& text) {
  FitContentHeight();
  if (!text.GetView().FitsHeight()) text.GetView().SetHeight(GetContentView().GetHeight());
}

void CControlItem::FitToText(const CTextElement& text, int minimum_height) {
  const CWidget& text_view = text.GetView();
  const bool empty = text.GetText().empty();
  if (text_view.FitsHeight()) {
    GetView().SetHeight(empty ? 0 : std::max(text_view.GetHeight(), minimum_height));
  }
  if (text_view.FitsWidth()) GetView().SetWidth(empty ? 0 : text_view.GetWidth());
}

void MakeSingleLine(CTextElement& text) {
  text.Style().multi_line = false;
  text.Style().word_break = false;
}

}  // namespace ui
