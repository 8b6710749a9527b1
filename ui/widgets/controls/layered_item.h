#pragma once

#include "ui/widgets/controls/control_item.h"

namespace ui {

// A control made of two views of its own size, one over the other.
class LayeredItem : public ControlItem {
 public:
  Widget* ChildHost() override { return &image_; }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  explicit LayeredItem(Widget& parent);

  Widget& image_;
  Widget& overlay_;
};

}  // namespace ui
