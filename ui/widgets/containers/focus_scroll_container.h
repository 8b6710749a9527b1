#pragma once

#include "ui/widgets/containers/container_item.h"
#include "ui/widgets/layouts/focus_scroll_layout.h"

namespace ui {

// A grid of tiles that trade places when dragged sideways. The owner is not told.
class FocusScrollContainer : public ContainerItem {
 public:
  explicit FocusScrollContainer(Widget& parent);

  Widget* GetContentElement() override { return &grid_; }
  void ApplyAttributes(AttributeList attributes) override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { FitHost(grid_); }
  void OnHeightChanged() override { FitHost(grid_); }

 private:
  Widget& grid_;
  FocusScrollLayout& layout_;
};

}  // namespace ui
