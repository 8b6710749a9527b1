// View: hit tests, the focus chain, and the way of events to its element and its listeners.

#include "platform/singleton.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/view.h"

namespace ui {
namespace {

using LinkGetter = View* (View::*)() const;

struct HotView {
  Weak<View> view;
};

HotView& Hot() { return Singleton<HotView>(); }

View* FindFocusable(View* start, LinkGetter sibling, LinkGetter child) {
  for (View* view = start; view != nullptr; view = (view->*sibling)()) {
    if (!view->IsVisible()) continue;
    if (view->element() && view->focus().CanTakeFocus()) return view;
    for (View* below : {view->focus().current_child(), (view->*child)()}) {
      if (View* found = FindFocusable(below, sibling, child)) return found;
    }
  }
  return nullptr;
}

template <typename Return, typename... Arguments>
Return CallElement(View& view, Return (Element::*handler)(Arguments...),
                   std::type_identity_t<Arguments>... arguments) {
  Element* element = view.element();
  if (element == nullptr) return Return();
  const KeepAlive keep_alive(view);
  return (element->*handler)(arguments...);
}

// The view itself, or its nearest ancestor, that has an element.
template <typename Argument>
void CallNearestElement(View* view, void (Element::*handler)(Argument),
                        std::type_identity_t<Argument> argument) {
  while (view != nullptr && view->element() == nullptr) view = view->parent();
  if (view != nullptr) CallElement(*view, handler, argument);
}

void Mark(View* view, bool marked) {
  if (view == nullptr) return;
  view->focus().SetMarked(marked);
  CallElement(*view, &Element::SyncViewFlag);
}

}  // namespace

View* CurrentHotView() { return Hot().view; }

void SetCurrentHotView(View* view) { Hot().view = view; }

View* View::HitTest(gfx::Point screen_point, bool input_only) {
  if (!visible_) return nullptr;
  const bool inside = ContainsPoint(screen_point);
  if (looks_.ClipsChildren() && !inside) return nullptr;
  for (View* child = last_child_; child != nullptr; child = child->previous_sibling_) {
    View* hit = child->HitTest(screen_point, input_only);
    if (hit != nullptr && (!input_only || hit->focus_.TakesPointerInput())) return hit;
  }
  return inside ? this : nullptr;
}

View* View::FocusNext(View* start) {
  return FindFocusable(start, &View::next_sibling, &View::first_child);
}

View* View::FocusPrevious(View* start) {
  return FindFocusable(start, &View::previous_sibling, &View::last_child);
}

void View::UpdateMarking() {
  if (!focus_.IsMarkingOn()) return;
  View* unmarked = focus_.marked_view();
  focus_.SetMarkedView(nullptr);
  Mark(unmarked, false);
  View* last = focus_.FocusedDescendant();
  focus_.SetMarkedView(last);
  Mark(last, true);
}

void View::OnPointerDown(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerDown, event);
}
void View::OnPointerUp(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerUp, event);
}
void View::OnClickedAway(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnClickedAway, event);
}
void View::OnPointerOver(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerEnter, event);
}
void View::OnPointerLeave(const PointerEvent& event) {
  CallNearestElement(this, &Element::OnPointerLeave, event);
}
void View::OnClick(const PointerEvent& event) { CallElement(*this, &Element::OnClick, event); }
void View::OnThirdButton(const PointerEvent& event) {
  CallElement(*this, &Element::OnThirdButton, event);
}
void View::OnPointerDrag(const PointerEvent& event) { CallElement(*this, &Element::OnDrag, event); }

bool View::OnKey(ActionKind action) { return CallElement(*this, &Element::HandleAction, action); }
void View::OnTimer(uint32_t id) { CallElement(*this, &Element::OnTimer, id); }
void View::FocusGained() { CallElement(*this, &Element::SetHotOn); }
void View::FocusLost() { CallElement(*this, &Element::SetHotOff); }

void View::HandleNotify(Notify code) { CallElement(*this, &Element::HandleNotify, code); }

void View::PostNotify(Notify code) { CallNearestElement(parent_, &Element::HandleNotify, code); }

void View::BroadcastNotify(Notify code) {
  const Ref keep_alive(this);
  HandleNotify(code);
  // A handler may reorder or remove its siblings.
  std::vector<Weak<View>> children;
  for (View& child : Children()) children.push_back(&child);
  for (View* child : children) {
    if (child != nullptr) child->BroadcastNotify(code);
  }
}

void View::AddListener(Ref<UiObject> listener, ViewChange mask) {
  listeners_.push_back({std::move(listener), mask});
}

void View::RemoveListener(const UiObject& listener) {
  std::erase_if(listeners_, [&](const Listener& entry) { return entry.object.get() == &listener; });
}

void View::NotifyListeners(ViewChange change) {
  for (const Listener& listener : listeners_) {
    if (static_cast<uint32_t>(listener.mask) & static_cast<uint32_t>(change)) {
      listener.object->InvalidateUiObject();
    }
  }
}

}  // namespace ui
