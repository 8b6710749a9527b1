#pragma once

#include "ui/runtime/loop/loop_host_port.h"
#include "ui/widgets/item_host_port.h"

namespace setup {

// The screens as the items on them see them.
class ItemHost : public ui::ItemHostPort {
 public:
  void ShowForEdit(SoftKeyboardLayout layout, ui::View& field) override;
  void HideSoftKeyboard() override;
  bool IsKeyboardInUse() override;
  void ShowInvalidRange(ui::ItemOwner* owner) override;
};

// The screens as the main loop that they run sees them.
class LoopHost : public ui::LoopHostPort {
 public:
  // The views hear of rebuilt pages through PageViews.
  void ApplyPackageChanges() override;
};

}  // namespace setup
