#pragma once

#include "ui/widgets/setup_item.h"

namespace ui {

// A coloured bar. Given a number, it shows that number's share of the maximum.
class BarItem : public SetupItem {
 public:
  explicit BarItem(View& parent);

  // For the following SetData calls; 0 stands for 100.
  void SetMaximum(uint32_t maximum) { maximum_ = maximum; }
  const View& bar_view() const { return bar_; }

  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  void SetItemState(ItemState state) override;
  View* ChildHost() override { return &view(); }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void UpdateBar();

  View& bar_;
  uint32_t maximum_ = 0;
  gfx::Colour bar_colour_ = 0xfff08040;
};

}  // namespace ui
