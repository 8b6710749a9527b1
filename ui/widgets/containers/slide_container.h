#pragma once

#include "ui/widgets/containers/container_item.h"

namespace ui {

// A panel that slides in from the right when the pointer touches its top right corner, and out
// again when the pointer leaves it to the left. Its items take the focus only while it is shown.
// After sliding out it is hidden, until its owner sets its state again.
class SlideContainer : public ContainerItem {
 public:
  explicit SlideContainer(View& parent);

  bool IsShown() const { return shown_; }

  View* ChildHost() override { return &stack_; }
  void ApplyAttributes(AttributeList attributes) override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  void OnWidthChanged() override { FitHost(stack_); }
  void OnHeightChanged() override { FitHost(stack_); }

 private:
  void Slide(bool in);
  void OnSlideStep(double fraction);
  void OnSlideEnded();

  View& stack_;
  StackLayout& layout_;
  Animation slide_;
  std::optional<gfx::Point> home_;  // Where the panel stood before it first slid in.
  bool shown_ = false;
};

}  // namespace ui
