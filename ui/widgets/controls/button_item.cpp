#include "ui/widgets/controls/button_item.h"

namespace ui {

void CButtonItem::SetStateImage(VisualState state, const ImageSource& image) {
  images_[state] = image;
  UpdateAppearance();
}

void CButtonItem::ApplyAttributes(AttributeList attributes) {
  CCaptionItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::ActivateOnFocus) activate_on_focus_ = value.AsBool();
    if (id == Attribute::ReportWhenUnfocusable) report_when_unfocusable_ = value.AsBool();
    if (id == Attribute::ReportHover) report_hover_ = value.AsBool();
  }
}

void CButtonItem::Activate() {
  const KeepAlive keep_alive(GetView());
  on_activate_();
  UpdateAppearance();
}

void CButtonItem::OnClick(const PointerEvent&) {
  if (IsEnabled() && !activate_on_focus_) Activate();
}

void CButtonItem::SetHotOn() {
  CSetupItem::SetHotOn();
  if (!activate_on_focus_) {
    Report({ChangeKind::FocusGained, 1});
  } else if (IsEnabled()) {
    Activate();
  }
  UpdateAppearance();
}

void CButtonItem::SetHotOff() {
  CSetupItem::SetHotOff();
  hovered_ = false;
  ReportPointerLeft();
  Report({ChangeKind::FocusLost, 0});
  UpdateAppearance();
}

void CButtonItem::OnHoverBegan(const PointerEvent& event) {
  CUiElement::OnPointerEnter(event);
  if (report_hover_) Report({ChangeKind::PointerEntered, 0});
}

void CButtonItem::OnHoverEnded(const PointerEvent& event) {
  CUiElement::OnPointerLeave(event);
  ReportPointerLeft();
}

void CButtonItem::ReportActivation() {
  ReportPointerLeft();
  if (GetOwnerData() && (GetView().IsFocusable() || report_when_unfocusable_)) {
    ReportAlways({ChangeKind::Select});
  }
}

void CButtonItem::ReportPointerLeft() {
  if (report_hover_) Report({ChangeKind::PointerLeft, 1});
}

}  // namespace ui
