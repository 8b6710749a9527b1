// Widget: parents, children and their order.

#include "ui/runtime/display/surface.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/widget.h"

namespace ui {

Widget::Widget() = default;

Widget::~Widget() {
  layout_ = nullptr;
  element_ = nullptr;
  while (last_child_ != nullptr) Unlink(*last_child_);
}

// `before` is a child, or null for the end.
void Widget::Link(Widget& child, Widget* before) {
  Widget*& link_back = before ? before->previous_sibling_ : last_child_;
  Ref<Widget>& link_forth = link_back ? link_back->next_sibling_ : first_child_;
  child.parent_ = this;
  child.previous_sibling_ = link_back;
  child.next_sibling_ = before;
  link_back = &child;
  link_forth = &child;
}

Ref<Widget> Widget::Unlink(Widget& child) {
  Ref<Widget> unlinked(&child);
  Widget* previous = std::exchange(child.previous_sibling_, nullptr);
  const Ref<Widget> next = std::move(child.next_sibling_);
  (next ? next->previous_sibling_ : last_child_) = previous;
  (previous ? previous->next_sibling_ : first_child_) = next;
  child.parent_ = nullptr;
  return unlinked;
}

Widget& Widget::CreateChild() {
  const auto child = MakeRef<Widget>();
  child->looks_.InheritForegroundColour(looks_);
  AddChild(*child);
  return *child;
}

void Widget::AddChild(Widget& child) {
  const Ref<Widget> keep_alive(&child);
  child.RemoveFromParent();
  Link(child, nullptr);
  const bool shares_origin = origin_for_children_ && !child.origin_view_ && !child.keep_own_origin_;
  child.origin_view_ = shares_origin ? origin_for_children_.get() : this;
  child.UpdateScreenPositions();
  child.Invalidate();
}

void Widget::NotifyChildAdded(Widget& child) {
  if (const Ref<Layout> layout = layout_) layout->OnChildAdded(*this, child);
}

void Widget::RemoveChild(Widget& child) {
  if (child.parent_ != this) return;
  child.Invalidate();
  const Ref<Widget> removed = Unlink(child);
  child.origin_view_ = nullptr;
  if (focus_.current_child() == &child) focus_.SetCurrentChild(nullptr);
  if (const Ref<Layout> layout = layout_) layout->OnChildRemoved(*this, child);
}

void Widget::RemoveFromParent() {
  if (parent_ != nullptr) parent_->RemoveChild(*this);
}

void Widget::MoveChild(Widget& child, Widget* before) {
  if (child.parent_ != this || &child == before || child.next_sibling() == before) return;
  Link(*Unlink(child), before);
  child.Invalidate();
}

void Widget::BringChildToFront(Widget& child) { MoveChild(child, nullptr); }

void Widget::SendChildToBack(Widget& child) { MoveChild(child, first_child()); }

void Widget::Raise() {
  if (parent_ != nullptr) parent_->BringChildToFront(*this);
  NotifyListeners(ViewChange::Raised);
}

void Widget::Lower() {
  if (parent_ != nullptr) parent_->SendChildToBack(*this);
}

void Widget::ReorderChildren(std::span<Widget* const> order) {
  Widget* placed = nullptr;
  for (Widget* child : order) {
    if (child == nullptr || child->parent_ != this) continue;
    MoveChild(*child, placed ? placed->next_sibling() : first_child());
    placed = child;
  }
}

bool Widget::IsWithin(const Widget* ancestor) const {
  return this == ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Widget* Widget::FindById(uint32_t id) {
  if (id_ == id) return this;
  for (Widget& child : Children()) {
    if (Widget* found = child.FindById(id)) return found;
  }
  return nullptr;
}

KeepAlive::KeepAlive(Widget& view) {
  for (Widget* link = &view; link != nullptr; link = link->parent()) chain_.push_back(link);
}

}  // namespace ui
