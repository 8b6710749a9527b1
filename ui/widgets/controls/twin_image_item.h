#pragma once

#include "ui/widgets/controls/layered_item.h"

namespace ui {

// The two-image item: a picture (or a plain colour), and over it a hover picture that stays once
// the pointer has called it up.
class TwinImageItem : public LayeredItem {
 public:
  explicit TwinImageItem(View& parent) : LayeredItem(parent) {}

  void ApplyAttributes(AttributeList attributes) override;
  void UpdateAppearance() override;
};

// The same with a white title, centred unless TitleX or TitleY places it.
class TitledImageItem : public TwinImageItem {
 public:
  explicit TitledImageItem(View& parent);

  TextElement& text_element() const { return title_; }

  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;

 private:
  TextElement& title_;
  std::optional<gfx::Point> title_position_;
};

}  // namespace ui
