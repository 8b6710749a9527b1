#pragma once

#include "ui/widgets/containers/container_item.h"
#include "ui/widgets/layouts/placement_layout.h"

namespace ui {

// Values of Attribute::RowMode.
enum class RowMode {
  Open,      // Left, Right and Tab go to the enclosing container.
  TabCycle,  // All three go round the row's own items.
  Cycle,     // Left and Right go round.
  Packed,    // Like Cycle, and the items are packed from the right.
};

// One line of a setup page: its items side by side, over a bar that lights up while one of them
// has the focus or the pointer. The bar keeps Attribute::Inset clear above and below. The row
// reports Help when the focus enters it and, with a value, when the focus leaves.
class ItemRowContainer : public ContainerItem {
 public:
  static constexpr int kFocusLeft = 3;

  explicit ItemRowContainer(View& parent);

  View* ChildHost() override { return &host_; }
  void ApplyAttributes(AttributeList attributes) override;
  void HandleNotify(Notify code) override;
  void OnWidthChanged() override { FitContent(); }
  void OnHeightChanged() override { FitContent(); }

 private:
  void FitContent();
  void Navigate(Notify code);
  void ShowHighlight(gfx::Colour colour);
  void HideHighlight();

  View& highlight_;
  View& host_;
  PlacementLayout& layout_;
  RowMode mode_ = RowMode::Open;
  bool child_is_hot_ = false;
};

}  // namespace ui
