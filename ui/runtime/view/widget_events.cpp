// CWidget: hit tests, the focus chain, and the way of events to its element and its listeners.

#include "platform/singleton.h"
#include "ui/runtime/view/ui_element.h"
#include "ui/runtime/view/widget.h"

namespace ui {
namespace {

using LinkGetter = CWidget* (CWidget::*)() const;

struct HotView {
  Weak<CWidget> view;
};

CWidget* FindFocusable(CWidget* start, LinkGetter sibling, LinkGetter child) {
  for (CWidget* view = start; view != nullptr; view = (view->*sibling)()) {
    if (!view->IsVisible()) continue;
    if (view->GetDelegate() && view->IsFocusable() && view->IsEnabled()) return view;
    for (CWidget* below : {view->GetCurrentChild(), (view->*child)()}) {
      if (CWidget* found = FindFocusable(below, sibling, child)) return found;
    }
  }
  return nullptr;
}

template <typename Return, typename... Arguments>
Return CallElement(CWidget& view, Return (CUiElement::*handler)(Arguments...),
                   std::type_identity_t<Arguments>... arguments) {
  CUiElement* element = view.GetDelegate();
  if (element == nullptr) return Return();
  const KeepAlive keep_alive(view);
  return (element->*handler)(arguments...);
}

// The view itself, or its nearest ancestor, that has an element.
template <typename Argument>
void CallNearestElement(CWidget* view, void (CUiElement::*handler)(Argument),
                        std::type_identity_t<Argument> argument) {
  while (view != nullptr && view->GetDelegate() == nullptr) view = view->GetParent();
  if (view != nullptr) CallElement(*view, handler, argument);
}

void Mark(CWidget* view, bool marked) {
  if (view == nullptr) return;
  view->SetMarked(marked);
  CallElement(*view, &CUiElement::SyncViewFlag);
}

}  // namespace

CWidget* CurrentHotView() { return Singleton<HotView>().view; }

void SetCurrentHotView(CWidget* view) { Singleton<HotView>().view = view; }

CWidget* CWidget::HitTest(gfx::Point screen_point, bool input_only) {
  if (!visible_) return nullptr;
  const bool inside = ContainsPoint(screen_point);
  if (clip_children_ && !inside) return nullptr;
  for (CWidget* child = last_child_; child != nullptr; child = child->previous_sibling_) {
    CWidget* hit = child->HitTest(screen_point, input_only);
    if (hit != nullptr && (!input_only || hit->takes_pointer_input_)) return hit;
  }
  return inside ? this : nullptr;
}

CWidget* CWidget::FocusNext(CWidget* start) {
  return FindFocusable(start, &CWidget::GetNextSibling, &CWidget::GetFirstChild);
}

CWidget* CWidget::FocusPrevious(CWidget* start) {
  return FindFocusable(start, &CWidget::GetPreviousSibling, &CWidget::GetLastChild);
}

void CWidget::UpdateMarking() {
  if (!marking_on_) return;
  Mark(std::exchange(marked_view_, nullptr), false);
  CWidget* last = current_child_;
  while (last != nullptr && last->current_child_) last = last->current_child_;
  marked_view_ = last;
  Mark(last, true);
}

void CWidget::OnPointerDown(const PointerEvent& event) {
  CallNearestElement(this, &CUiElement::OnPointerDown, event);
}
void CWidget::OnPointerUp(const PointerEvent& event) {
  CallNearestElement(this, &CUiElement::OnPointerUp, event);
}
void CWidget::OnClickedAway(const PointerEvent& event) {
  CallNearestElement(this, &CUiElement::OnClickedAway, event);
}
void CWidget::OnPointerOver(const PointerEvent& event) {
  CallNearestElement(this, &CUiElement::OnPointerEnter, event);
}
void CWidget::OnPointerLeave(const PointerEvent& event) {
  CallNearestElement(this, &CUiElement::OnPointerLeave, event);
}
void CWidget::OnClick(const PointerEvent& event) {
  CallElement(*this, &CUiElement::OnClick, event);
}
void CWidget::OnThirdButton(const PointerEvent& event) {
  CallElement(*this, &CUiElement::OnThirdButton, event);
}
void CWidget::OnPointerDrag(const PointerEvent& event) {
  CallElement(*this, &CUiElement::OnDrag, event);
}

bool CWidget::OnKey(ActionKind action) {
  return CallElement(*this, &CUiElement::HandleAction, action);
}
void CWidget::OnTimer(uint32_t id) { CallElement(*this, &CUiElement::OnTimer, id); }
void CWidget::FocusGained() { CallElement(*this, &CUiElement::SetHotOn); }
void CWidget::FocusLost() { CallElement(*this, &CUiElement::SetHotOff); }

void CWidget::HandleNotify(Notify code) { CallElement(*this, &CUiElement::HandleNotify, code); }

void CWidget::PostNotify(Notify code) {
  CallNearestElement(parent_, &CUiElement::HandleNotify, code);
}

void CWidget::BroadcastNotify(Notify code) {
  const Ref keep_alive(this);
  HandleNotify(code);
  // A handler may reorder or remove its siblings.
  std::vector<Weak<CWidget>> children;
  for (CWidget& child : Children()) children.push_back(&child);
  for (CWidget* child : children) {
    if (child != nullptr) child->BroadcastNotify(code);
  }
}

void CWidget::AddListener(Ref<CUiObject> listener, ViewChange mask) {
  listeners_.push_back({std::move(listener), mask});
}

void CWidget::RemoveListener(const CUiObject& listener) {
  std::erase_if(listeners_, [&](const Listener& entry) { return entry.object.get() == &listener; });
}

void CWidget::NotifyListeners(ViewChange change) {
  for (const Listener& listener : listeners_) {
    if (static_cast<uint32_t>(listener.mask) & static_cast<uint32_t>(change)) {
      listener.object->InvalidateUiObject();
    }
  }
}

}  // namespace ui
