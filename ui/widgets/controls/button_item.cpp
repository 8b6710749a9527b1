#include "ui/widgets/controls/button_item.h"

namespace ui {

void ButtonItem::SetStateImage(VisualState state, const ImageSource& image) {
  style().images[state] = image;
  UpdateAppearance();
}

void ButtonItem::ApplyAttributes(AttributeList attributes) {
  CaptionItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::ActivateOnFocus) activate_on_focus_ = value.AsBool();
    if (id == Attribute::ReportWhenUnfocusable) report_when_unfocusable_ = value.AsBool();
    if (id == Attribute::ReportHover) report_hover_ = value.AsBool();
  }
}

void ButtonItem::Activate() { ActivateBy(ActionKind::None); }

void ButtonItem::OnClick(const PointerEvent&) {
  if (IsEnabled() && !activate_on_focus_) ActivateBy(ActionKind::MouseClick);
}

void ButtonItem::ActivateBy(ActionKind cause) {
  const KeepAlive keep_alive(view());
  if (on_activate_) {
    on_activate_();
  } else {
    ReportActivation(cause);
  }
  UpdateAppearance();
}

void ButtonItem::SetHotOn() {
  SetupItem::SetHotOn();
  if (!activate_on_focus_) {
    Report({ChangeKind::FocusGained, 1});
  } else if (IsEnabled()) {
    Activate();
  }
  UpdateAppearance();
}

void ButtonItem::SetHotOff() {
  SetupItem::SetHotOff();
  highlight().hovered = false;
  ReportPointerLeft();
  Report({ChangeKind::FocusLost, 0});
  UpdateAppearance();
}

void ButtonItem::OnHoverBegan(const PointerEvent& event) {
  Element::OnPointerEnter(event);
  if (report_hover_) Report({ChangeKind::PointerEntered, 0});
}

void ButtonItem::OnHoverEnded(const PointerEvent& event) {
  Element::OnPointerLeave(event);
  ReportPointerLeft();
}

void ButtonItem::ReportActivation(ActionKind cause) {
  ReportPointerLeft();
  if (owner_data() && (view().focus().IsFocusable() || report_when_unfocusable_)) {
    ReportAlways({.kind = ChangeKind::Select, .action = cause});
  }
}

void ButtonItem::ReportPointerLeft() {
  if (report_hover_) Report({ChangeKind::PointerLeft, 1});
}

}  // namespace ui
