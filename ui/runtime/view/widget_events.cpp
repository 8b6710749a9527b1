// Widget: hit tests, the focus chain, and the way of events to its element and its listeners.

#include "platform/singleton.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/widget.h"

namespace ui {
namespace {

using LinkGetter = Widget* (Widget::*)() const;

struct HotView {
  Weak<Widget> view;
};

HotView& Hot() { return Singleton<HotView>(); }

Widget* FindFocusable(Widget* start, LinkGetter sibling, LinkGetter child) {
  for (Widget* view = start; view != nullptr; view = (view->*sibling)()) {
    if (!view->IsVisible()) continue;
    if (view->element() && view->focus().CanTakeFocus()) return view;
    for (Widget* below : {view->focus().current_child(), (view->*child)()}) {
      if (Widget* found = FindFocusable(below, sibling, child)) return found;
    }
  }
  return nullptr;
}

template <typename Return, typename... Arguments>
Return CallElement(Widget& view, Return (Element::*handler)(Arguments...),
                   std::type_identity_t<Arguments>... arguments) {
  Element* element = view.element();
  if (element == nullptr) return Return();
  const KeepAlive keep_alive(view);
  return (element->*handler)(arguments...);
}

// The view itself, or its nearest ancestor, that has an element.
template <typename Argument>
void CallNearestElement(Widget* view, void (Element::*handler)(Argument),
                        std::type_identity_t<Argument> argument) {
  while (view != nullptr && view->element() == nullptr) view = view->parent();
  if (view != nullptr) CallElement(*view, handler, argument);
}

void Mark(Widget* view, bool marked) {
  if (view == nullptr) return;
  view->focus().SetMarked(marked);
  CallElement(*view, &Element::SyncViewFlag);
}

}  // namespace

Widget* CurrentHotView() { return Hot().view; }

void SetCurrentHotView(Widget* view) { Hot().view = view; }

Widget* Widget::HitTest(gfx::Point screen_point, bool input_only) {
  if (!visible_) return nullptr;
  const bool inside = ContainsPoint(screen_point);
  if (looks_.ClipsChildren() && !inside) return nullptr;
  for (Widget* child = last_child_; child != nullptr; child = child->previous_sibling_) {
    Widget* hit = child->HitTest(screen_point, input_only);
    if (hit != nullptr && (!input_only || hit->focus_.TakesPointerInput())) return hit;
  }
  return inside ? this : nullptr;
}

Widget* Widget::FocusNext(Widget* start) {
  return FindFocusable(start, &Widget::next_sibling, &Widget::first_child);
}

Widget* Widget::FocusPrevious(Widget* start) {
  return FindFocusable(start, &Widget::previous_sibling, &Widget::last_child);
}

void Widget::UpdateMarking() {
  if (!focus_.IsMarkingOn()) return;
  Widget* unmarked = focus_.marked_view();
  focus_.SetMarkedView(nullptr);
  Mark(unmarked, false);
  Widget* last = focus_.FocusedDescendant();
  focus_.SetMarkedView(last);
  Mark(last, true);
}

void Widget::OnPointerDown(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerDown, event);
}
void Widget::OnPointerUp(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerUp, event);
}
void Widget::OnClickedAway(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnClickedAway, event);
}
void Widget::OnPointerOver(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerEnter, event);
}
void Widget::OnPointerLeave(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerLeave, event);
}
void Widget::OnClick(const PointerEvent& event) { CallElement(*this, &Element::OnClick, event); }
void Widget::OnThirdButton(const PointerEvent& event) {
  CallElement(*this, &Element::OnThirdButton, event);
}
void Widget::OnPointerDrag(const PointerEvent& event) {
  CallElement(*this, &Element::OnDrag, event);
}

bool Widget::OnKey(ActionKind action) { return CallElement(*this, &Element::HandleAction, action); }
void Widget::OnTimer(uint32_t id) { CallElement(*this, &Element::OnTimer, id); }
void Widget::FocusGained() { CallElement(*this, &Element::SetHotOn); }
void Widget::FocusLost() { CallElement(*this, &Element::SetHotOff); }

void Widget::HandleNotify(Notify code) { CallElement(*this, &Element::HandleNotify, code); }

void Widget::PostNotify(Notify code) { CallNearestElement(parent_, &Element::HandleNotify, code); }

void Widget::BroadcastNotify(Notify code) {
  const Ref keep_alive(this);
  HandleNotify(code);
  // A handler may reorder or remove its siblings.
  std::vector<Weak<Widget>> children;
  for (Widget& child : Children()) children.push_back(&child);
  for (Widget* child : children) {
    if (child != nullptr) child->BroadcastNotify(code);
  }
}

void Widget::AddListener(Ref<UiObject> listener, ViewChange mask) {
  listeners_.push_back({std::move(listener), mask});
}

void Widget::RemoveListener(const UiObject& listener) {
  std::erase_if(listeners_, [&](const Listener& entry) { return entry.object.get() == &listener; });
}

void Widget::NotifyListeners(ViewChange change) {
  for (const Listener& listener : listeners_) {
    if (static_cast<uint32_t>(listener.mask) & static_cast<uint32_t>(change)) {
      listener.object->InvalidateUiObject();
    }
  }
}

}  // namespace ui
