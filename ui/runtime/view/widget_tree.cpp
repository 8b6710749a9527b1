// CWidget: parents, children and their order.

#include "ui/runtime/display/surface.h"
#include "ui/runtime/view/ui_element.h"
#include "ui/runtime/view/widget.h"

namespace ui {

CWidget::CWidget() = default;

CWidget::~CWidget() {
  layout_ = nullptr;
  delegate_ = nullptr;
  while (last_child_ != nullptr) Unlink(*last_child_);
}

// `before` is a child, or null for the end.
void CWidget::Link(CWidget& child, CWidget* before) {
  CWidget*& link_back = before ? before->previous_sibling_ : last_child_;
  Ref<CWidget>& link_forth = link_back ? link_back->next_sibling_ : first_child_;
  child.parent_ = this;
  child.previous_sibling_ = link_back;
  child.next_sibling_ = before;
  link_back = &child;
  link_forth = &child;
}

Ref<CWidget> CWidget::Unlink(CWidget& child) {
  Ref<CWidget> unlinked(&child);
  CWidget* previous = std::exchange(child.previous_sibling_, nullptr);
  const Ref<CWidget> next = std::move(child.next_sibling_);
  (next ? next->previous_sibling_ : last_child_) = previous;
  (previous ? previous->next_sibling_ : first_child_) = next;
  child.parent_ = nullptr;
  return unlinked;
}

CWidget& CWidget::CreateChild() {
  const auto child = MakeRef<CWidget>();
  child->foreground_ = foreground_;
  AddChild(*child);
  return *child;
}

void CWidget::AddChild(CWidget& child) {
  const Ref<CWidget> keep_alive(&child);
  child.RemoveFromParent();
  Link(child, nullptr);
  const bool shares_origin = origin_for_children_ && !child.origin_view_ && !child.keep_own_origin_;
  child.origin_view_ = shares_origin ? origin_for_children_.get() : this;
  child.UpdateScreenPositions();
  child.Invalidate();
}

void CWidget::NotifyChildAdded(CWidget& child) {
  if (const Ref<Layout> layout = layout_) layout->OnChildAdded(*this, child);
}

void CWidget::RemoveChild(CWidget& child) {
  if (child.parent_ != this) return;
  child.Invalidate();
  const Ref<CWidget> removed = Unlink(child);
  child.origin_view_ = nullptr;
  if (current_child_ == &child) current_child_ = nullptr;
  if (const Ref<Layout> layout = layout_) layout->OnChildRemoved(*this, child);
}

void CWidget::RemoveFromParent() {
  if (parent_ != nullptr) parent_->RemoveChild(*this);
}

void CWidget::MoveChild(CWidget& child, CWidget* before) {
  if (child.parent_ != this || &child == before || child.GetNextSibling() == before) return;
  Link(*Unlink(child), before);
  child.Invalidate();
}

void CWidget::BringChildToFront(CWidget& child) { MoveChild(child, nullptr); }

void CWidget::SendChildToBack(CWidget& child) { MoveChild(child, GetFirstChild()); }

void CWidget::Raise() {
  if (parent_ != nullptr) parent_->BringChildToFront(*this);
  NotifyListeners(ViewChange::Raised);
}

void CWidget::Lower() {
  if (parent_ != nullptr) parent_->SendChildToBack(*this);
}

void CWidget::ReorderChildren(std::span<CWidget* const> order) {
  CWidget* placed = nullptr;
  for (CWidget* child : order) {
    if (child == nullptr || child->parent_ != this) continue;
    MoveChild(*child, placed ? placed->GetNextSibling() : GetFirstChild());
    placed = child;
  }
}

bool CWidget::IsWithin(const CWidget* ancestor) const {
  return this == ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

CWidget* CWidget::FindById(uint32_t id) {
  if (id_ == id) return this;
  for (CWidget& child : Children()) {
    if (CWidget* found = child.FindById(id)) return found;
  }
  return nullptr;
}

KeepAlive::KeepAlive(CWidget& view) {
  for (CWidget* link = &view; link != nullptr; link = link->GetParent()) chain_.push_back(link);
}

}  // namespace ui
