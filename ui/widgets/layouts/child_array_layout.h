#pragma once

#include <span>
#include <vector>

#include "ui/runtime/view/view.h"

namespace ui {

// Base of the layouts that place children in an order of their own. Raising a child, as a drag or
// an open drop-down does, changes the drawing order but moves nothing.
class ChildArrayLayout : public Layout {
 public:
  void Relayout(View& view) final;
  void OnChildRemoved(View& view, View& child) override;
  void InsertChild(View& child) final;
  // Makes the drawing order the layout's order again.
  void ApplyChildOrder(View& view) final;

  std::span<View* const> Children() const { return children_; }

 protected:
  virtual void Arrange(View& view) = 0;

  std::vector<View*> children_;

 private:
  void AdoptUnannouncedChildren(View& view);

  bool arranging_ = false;
};

// Gives `view` a new layout, which lives as long as the view.
template <typename T>
T& AttachLayout(View& view) {
  const Ref<T> layout = MakeRef<T>();
  view.SetLayout(layout);
  return *layout;
}

}  // namespace ui
