#pragma once

#include "ui/widgets/containers/scrolling_container.h"

namespace ui {

// A scrolling row of items, such as the menu strip. The focus wraps at its ends unless told not to,
// and the list can activate each item that it moves to.
class HorizontalListContainer : public ScrollingContainer {
 public:
  static constexpr ClassTag kClassTag{"HorizontalListContainer"};

  explicit HorizontalListContainer(View& parent);

  void ApplyAttributes(AttributeList attributes) override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;

 private:
  bool Step(Direction direction);

  StackLayout& layout_;
  bool activates_focused_child_ = false;
  bool wraps_ = true;
};

}  // namespace ui
