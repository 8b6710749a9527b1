#pragma once

#include "ui/widgets/controls/control_item.h"

namespace ui {

// Shows a text or a typed value. With FitHeight or FitWidth it takes the size of its text.
class LabelItem : public ControlItem {
 public:
  explicit LabelItem(View& parent);

  TextElement& text_element() const { return text_; }

  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  View* ChildHost() override;
  void UpdateAppearance() override;
  void OnClick(const PointerEvent& event) override;
  void OnWidthChanged() override { FitTextWidth(text_); }
  void OnHeightChanged() override { FitTextHeight(text_); }

 private:
  TextElement& text_;
  int minimum_height_ = 0;
};

}  // namespace ui
