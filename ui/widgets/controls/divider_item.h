#pragma once

#include "ui/widgets/setup_item.h"

namespace ui {

// A rule two pixels thick, in the text colour. It lies at half the height that the item had when
// its y was last set.
class DividerItem : public SetupItem {
 public:
  explicit DividerItem(View& parent);

  void ApplyAttributes(AttributeList attributes) override;
  void OnYChanged() override { band_.SetY(content_view().height() / 2); }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  View& band_;
};

}  // namespace ui
