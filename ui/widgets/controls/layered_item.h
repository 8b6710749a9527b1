#pragma once

#include "ui/widgets/controls/control_item.h"

namespace ui {

// A control made of two views of its own size, one over the other.
class LayeredItem : public ControlItem {
 public:
  View* ChildHost() override { return &image_; }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  explicit LayeredItem(View& parent);

  View& image_;
  View& overlay_;
};

}  // namespace ui
