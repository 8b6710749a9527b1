#include "ui/runtime/view/element.h"

namespace ui {
namespace {

void Climb(const Widget& view, void (Widget::*handler)(const PointerEvent&),
           const PointerEvent& event) {
  if (Widget* parent = view.parent()) (parent->*handler)(event);
}

}  // namespace

Element::Element(Widget& parent) : view_(parent.CreateChild()) { view_.element_ = this; }

void Element::OnPointerDown(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerDown, event);
}
void Element::OnPointerUp(const PointerEvent& event) { Climb(view_, &Widget::OnPointerUp, event); }
void Element::OnClickedAway(const PointerEvent& event) {
  Climb(view_, &Widget::OnClickedAway, event);
}
void Element::OnClick(const PointerEvent& event) { Climb(view_, &Widget::OnClick, event); }
void Element::OnThirdButton(const PointerEvent& event) {
  Climb(view_, &Widget::OnThirdButton, event);
}
void Element::OnPointerEnter(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerOver, event);
}
void Element::OnPointerLeave(const PointerEvent& event) {
  Climb(view_, &Widget::OnPointerLeave, event);
}

UiObject& Element::Listen(Widget& view, ViewChange changes, std::function<void()> update) {
  const auto listener = MakeRef<UiObject>([self = Weak(this), update = std::move(update)] {
    if (!self) return;
    const KeepAlive keep_alive(self->view());
    update();
  });
  view.AddListener(listener, changes);
  return *listener;
}

}  // namespace ui
