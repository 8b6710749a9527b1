// View: parents, children and their order.

#include "ui/runtime/display/surface.h"
#include "ui/runtime/view/element.h"
#include "ui/runtime/view/view.h"

namespace ui {

View::View() = default;

View::~View() {
  // The layout and the element go while the children are still linked. Unlinking the children one
  // by one then leaves a child that is held elsewhere with a null parent, not a pointer to this
  // view.
  layout_ = nullptr;
  element_ = nullptr;
  while (last_child_ != nullptr) Unlink(*last_child_);
}

// `before` is a child, or null for the end.
void View::Link(View& child, View* before) {
  // The child must not be linked anywhere yet. The two references name the slots to fill: putting
  // B between A and C binds C's back link and A's forward link. next_sibling_ is set before
  // link_forth is overwritten, because that slot may hold the last reference to `before`.
  View*& link_back = before ? before->previous_sibling_ : last_child_;
  Ref<View>& link_forth = link_back ? link_back->next_sibling_ : first_child_;
  child.parent_ = this;
  child.previous_sibling_ = link_back;
  child.next_sibling_ = before;
  link_back = &child;
  link_forth = &child;
}

Ref<View> View::Unlink(View& child) {
  // Taken first, since the links changed below may hold the last reference.
  Ref<View> unlinked(&child);
  View* previous = std::exchange(child.previous_sibling_, nullptr);
  const Ref<View> next = std::move(child.next_sibling_);
  (next ? next->previous_sibling_ : last_child_) = previous;
  (previous ? previous->next_sibling_ : first_child_) = next;
  child.parent_ = nullptr;
  return unlinked;
}

View& View::CreateChild() {
  const auto child = MakeRef<View>();
  child->looks_.InheritForegroundColour(looks_);
  AddChild(*child);
  return *child;
}

void View::AddChild(View& child) {
  // Leaving the old parent may drop the last other reference.
  const Ref<View> keep_alive(&child);
  child.RemoveFromParent();
  Link(child, nullptr);
  const bool shares_origin = origin_for_children_ && !child.origin_view_ && !child.keep_own_origin_;
  child.origin_view_ = shares_origin ? origin_for_children_.get() : this;
  child.UpdateScreenPositions();
  child.Invalidate();
}

void View::NotifyChildAdded(View& child) {
  if (const Ref<Layout> layout = layout_) layout->OnChildAdded(*this, child);
}

void View::RemoveChild(View& child) {
  if (child.parent_ != this) return;
  // Must come before Unlink: it needs the parent to reach the snapshots and to tell whether the
  // child is shown.
  child.Invalidate();
  const Ref<View> removed = Unlink(child);
  child.origin_view_ = nullptr;
  if (focus_.current_child() == &child) focus_.SetCurrentChild(nullptr);
  if (const Ref<Layout> layout = layout_) layout->OnChildRemoved(*this, child);
}

void View::RemoveFromParent() {
  if (parent_ != nullptr) parent_->RemoveChild(*this);
}

void View::MoveChild(View& child, View* before) {
  if (child.parent_ != this || &child == before || child.next_sibling() == before) return;
  // The temporary reference lives to the end of the statement, so the child survives until Link
  // owns it. The origin and the focus link stay as they are.
  Link(*Unlink(child), before);
  child.Invalidate();
}

void View::BringChildToFront(View& child) { MoveChild(child, nullptr); }

void View::SendChildToBack(View& child) { MoveChild(child, first_child()); }

void View::Raise() {
  if (parent_ != nullptr) parent_->BringChildToFront(*this);
  NotifyListeners(ViewChange::Raised);
}

void View::Lower() {
  if (parent_ != nullptr) parent_->SendChildToBack(*this);
}

void View::ReorderChildren(std::span<View* const> order) {
  View* placed = nullptr;
  for (View* child : order) {
    if (child == nullptr || child->parent_ != this) continue;
    // Children A, B, C, D with the order C, A end as C, A, B, D: C moves to the front, and A
    // already follows it, so MoveChild leaves it there.
    MoveChild(*child, placed ? placed->next_sibling() : first_child());
    placed = child;
  }
}

bool View::IsWithin(const View* ancestor) const {
  return this == ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

View* View::FindById(uint32_t id) {
  if (id_ == id) return this;
  for (View& child : Children()) {
    if (View* found = child.FindById(id)) return found;
  }
  return nullptr;
}

KeepAlive::KeepAlive(View& view) {
  // A child does not own its parent, so each ancestor needs a reference of its own.
  for (View* link = &view; link != nullptr; link = link->parent()) chain_.push_back(link);
}

}  // namespace ui
