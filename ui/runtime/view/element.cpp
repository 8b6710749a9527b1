#include "ui/runtime/view/element.h"

namespace ui {
namespace {

void Climb(const View& view, void (View::*handler)(const PointerEvent&),
           const PointerEvent& event) {
  if (View* parent = view.parent()) (parent->*handler)(event);
}

}  // namespace

Element::Element(View& parent) : view_(parent.CreateChild()) { view_.element_ = this; }

void Element::OnPointerDown(const PointerEvent& event) {
  Climb(view_, &View::OnPointerDown, event);
}
void Element::OnPointerUp(const PointerEvent& event) { Climb(view_, &View::OnPointerUp, event); }
void Element::OnClickedAway(const PointerEvent& event) {
  Climb(view_, &View::OnClickedAway, event);
}
void Element::OnClick(const PointerEvent& event) { Climb(view_, &View::OnClick, event); }
void Element::OnThirdButton(const PointerEvent& event) {
  Climb(view_, &View::OnThirdButton, event);
}
void Element::OnPointerEnter(const PointerEvent& event) {
  Climb(view_, &View::OnPointerOver, event);
}
void Element::OnPointerLeave(const PointerEvent& event) {
  Climb(view_, &View::OnPointerLeave, event);
}

UiObject& Element::Listen(View& view, ViewChange changes, std::function<void()> update) {
  const auto listener = MakeRef<UiObject>([self = Weak(this), update = std::move(update)] {
    if (!self) return;
    const KeepAlive keep_alive(self->view());
    update();
  });
  view.AddListener(listener, changes);
  return *listener;
}

}  // namespace ui
