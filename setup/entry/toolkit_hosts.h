#pragma once

#include "ui/runtime/input/pointer_source_port.h"
#include "ui/runtime/loop/loop_host_port.h"
#include "ui/widgets/item_host_port.h"

namespace setup {

// The screens as the items on them see them.
class ItemHost : public ui::ItemHostPort {
 public:
  void ShowForEdit(SoftKeyboardLayout layout, ui::View& field) override;
  void HideSoftKeyboard() override;
  void ShowPopOver(ui::View& opened) override;
  void HidePopOver(ui::View& opened) override;
  void ShowInvalidRange(ui::ItemOwner* owner) override;
};

// The board's pointer device as the toolkit polls it: through the screens' filter, while they run.
class PointerHost : public ui::PointerSourcePort {
 public:
  std::optional<ui::PointerState> ReadState() override;
  void Service() override;
};

// The screens as the main loop that they run sees them.
class LoopHost : public ui::LoopHostPort {
 public:
  void ShowDeferredPage() override;
  // The screens hear of rebuilt pages and reloaded values through the graphical setup's port.
  void TakeInDriverChanges() override;
  void BeforeFrame() override;
};

}  // namespace setup
