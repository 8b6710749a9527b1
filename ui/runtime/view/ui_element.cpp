#include "ui/runtime/view/ui_element.h"

namespace ui {
namespace {

void Climb(const Widget& view, void (Widget::*handler)(const PointerEvent&),
           const PointerEvent& event) {
  if (Widget* parent = view.GetParent()) (parent->*handler)(event);
}

}  // namespace

UiElement::UiElement(Widget& parent) : view_(parent.CreateChild()) { view_.delegate_ = this; }

void UiElement::OnPointerDown(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerDown, event);
}
void UiElement::OnPointerUp(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerUp, event);
}
void UiElement::OnClickedAway(const PointerEvent& event) {
  Climb(view_, &Widget::OnClickedAway, event);
}
void UiElement::OnClick(const PointerEvent& event) { Climb(view_, &Widget::OnClick, event); }
void UiElement::OnThirdButton(const PointerEvent& event) {
  Climb(view_, &Widget::OnThirdButton, event);
}
void UiElement::OnPointerEnter(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerOver, event);
}
void UiElement::OnPointerLeave(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerLeave, event);
}

UiObject& UiElement::Listen(Widget& view, ViewChange changes, std::function<void()> update) {
  const auto listener = MakeRef<UiObject>([self = Weak(this), update = std::move(update)] {
    if (!self) return;
    const KeepAlive keep_alive(self->view());
    update();
  });
  view.AddListener(listener, changes);
  return *listener;
}

}  // namespace ui
