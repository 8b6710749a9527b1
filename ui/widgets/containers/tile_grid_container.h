#pragma once

#include "ui/widgets/containers/container_item.h"
#include "ui/widgets/layouts/tile_grid_layout.h"

namespace ui {

// A grid of tiles that trade places when dragged sideways. The owner is not told.
class TileGridContainer : public ContainerItem {
 public:
  explicit TileGridContainer(View& parent);

  View* ChildHost() override { return &grid_; }
  void ApplyAttributes(AttributeList attributes) override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { FitHost(grid_); }
  void OnHeightChanged() override { FitHost(grid_); }

 private:
  View& grid_;
  TileGridLayout& layout_;
};

}  // namespace ui
