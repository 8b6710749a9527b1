#include "ui/widgets/layouts/child_array_layout.h"

#include <algorithm>

namespace ui {

void ChildArrayLayout::Relayout(View& view) {
  // Every child that is moved asks for another layout.
  if (arranging_) return;
  arranging_ = true;
  AdoptUnannouncedChildren(view);
  Arrange(view);
  arranging_ = false;
}

void ChildArrayLayout::OnChildRemoved(View& view, View& child) {
  std::erase(children_, &child);
  Relayout(view);
}

void ChildArrayLayout::InsertChild(View& child) {
  if (std::find(children_.begin(), children_.end(), &child) == children_.end()) {
    children_.push_back(&child);
  }
}

void ChildArrayLayout::ApplyChildOrder(View& view) {
  view.ReorderChildren(children_);
  Relayout(view);
}

// Only items tell the layout when they join; plain views and texts do not.
void ChildArrayLayout::AdoptUnannouncedChildren(View& view) {
  size_t index = 0;
  for (View& child : view.Children()) {
    if (index >= children_.size() || children_[index] != &child) InsertChild(child);
    ++index;
  }
}

}  // namespace ui
