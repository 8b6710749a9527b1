#pragma once

#include "ui/widgets/containers/page_container.h"

namespace ui {

// The outermost page of the setup frame. Left and Right go to the menu strip, its first horizontal
// list, wherever the focus is. It reports CurrentItemChanged when an item of a sub-page gets the
// focus.
class SetupPageContainer : public PageContainer {
 public:
  static constexpr ClassTag kClassTag{"SetupPageContainer"};

  explicit SetupPageContainer(View& parent);

  bool HandleAction(ActionKind) override { return false; }
  void HandleNotify(Notify code) override;

 private:
  void SteerToMenuStrip(ActionKind action);
  void ReportCurrentItem();

  bool steering_ = false;
};

}  // namespace ui
