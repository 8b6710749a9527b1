#pragma once

#include "ui/widgets/controls/control_item.h"

namespace ui {

// A control made of two views of its own size, one over the other.
class CLayeredItem : public CControlItem {
 public:
  CWidget* GetContentElement() override { return &image_; }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  explicit CLayeredItem(CWidget& parent);

  CWidget& image_;
  CWidget& overlay_;
};

}  // namespace ui
