#pragma once

#include <span>
#include <vector>

#include "ui/runtime/view/widget.h"

namespace ui {

// Base of the layouts that place children in an order of their own. Raising a child, as a drag or
// an open drop-down does, changes the drawing order but moves nothing.
class ChildArrayLayout : public Layout {
 public:
  void Relayout(Widget& view) final;
  void OnChildRemoved(Widget& view, Widget& child) override;
  void InsertChild(Widget& child) final;
  // Makes the drawing order the layout's order again.
  void ApplyChildOrder(Widget& view) final;

  std::span<Widget* const> Children() const { return children_; }

 protected:
  virtual void Arrange(Widget& view) = 0;

  std::vector<Widget*> children_;

 private:
  void AdoptUnannouncedChildren(Widget& view);

  bool arranging_ = false;
};

// Gives `view` a new layout, which lives as long as the view.
template <typename T>
T& AttachLayout(Widget& view) {
  const Ref<T> layout = MakeRef<T>();
  view.SetLayout(layout);
  return *layout;
}

}  // namespace ui
