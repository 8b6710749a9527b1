#pragma once

#include <span>
#include <vector>

#include "ui/runtime/view/widget.h"

namespace ui {

// Base of the layouts that place children in an order of their own. Raising a child, as a drag or
// an open drop-down does, changes the drawing order but moves nothing.
class ChildArrayLayout : public Layout {
 public:
  void Relayout(CWidget& view) final;
  void OnChildRemoved(CWidget& view, CWidget& child) override;
  void InsertChild(CWidget& child) final;
  // Makes the drawing order the layout's order again.
  void ApplyChildOrder(CWidget& view) final;

  std::span<CWidget* const> Children() const { return children_; }

 protected:
  virtual void Arrange(CWidget& view) = 0;

  std::vector<CWidget*> children_;

 private:
  void AdoptUnannouncedChildren(CWidget& view);

  bool arranging_ = false;
};

// Gives `view` a new layout, which lives as long as the view.
template <typename T>
T& AttachLayout(CWidget& view) {
  const Ref<T> layout = MakeRef<T>();
  view.SetLayout(layout);
  return *layout;
}

}  // namespace ui
