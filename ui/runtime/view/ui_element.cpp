#include "ui/runtime/view/ui_element.h"

namespace ui {
namespace {

void Climb(const CWidget& view, void (CWidget::*handler)(const PointerEvent&),
           const PointerEvent& event) {
  if (CWidget* parent = view.GetParent()) (parent->*handler)(event);
}

}  // namespace

CUiElement::CUiElement(CWidget& parent) : view_(parent.CreateChild()) { view_.delegate_ = this; }

void CUiElement::OnPointerDown(const PointerEvent& event) {
  Climb(view_, &CWidget::OnPointerDown, event);
}
void CUiElement::OnPointerUp(const PointerEvent& event) {
  Climb(view_, &CWidget::OnPointerUp, event);
}
void CUiElement::OnClickedAway(const PointerEvent& event) {
  Climb(view_, &CWidget::OnClickedAway, event);
}
void CUiElement::OnClick(const PointerEvent& event) { Climb(view_, &CWidget::OnClick, event); }
void CUiElement::OnThirdButton(const PointerEvent& event) {
  Climb(view_, &CWidget::OnThirdButton, event);
}
void CUiElement::OnPointerEnter(const PointerEvent& event) {
  Climb(view_, &CWidget::OnPointerOver, event);
}
void CUiElement::OnPointerLeave(const PointerEvent& event) {
  Climb(view_, &CWidget::OnPointerLeave, event);
}

CUiObject& CUiElement::Listen(CWidget& view, ViewChange changes, std::function<void()> update) {
  const auto listener = MakeRef<CUiObject>([self = Weak(this), update = std::move(update)] {
    if (!self) return;
    const KeepAlive keep_alive(self->GetView());
    update();
  });
  view.AddListener(listener, changes);
  return *listener;
}

}  // namespace ui
