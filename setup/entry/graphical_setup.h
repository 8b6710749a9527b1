#pragma once

#include "engine/core/ports/graphical_setup_port.h"

namespace setup {

// How the engine and the boot flow reach the setup screens.
class GraphicalSetup : public engine::GraphicalSetupPort {
 public:
  // NotFound without a display or a pointer device. Does not return when a reset is needed.
  Status RunSetupLoop() override;
  Status HandleBrowserActionRequest(efi::BrowserActionRequest request) override;
  void RunExitAction(uint16_t item) override;
  void ShowEditBox(efi::HiiHandle handle, StringId title, StringId prompt,
                   std::span<char16_t> text) override;
  // The advanced frame hears of both, once it is made.
  void OnPagesChanged(const engine::PageChanges& changes) override;
  void OnControlRefreshed(const engine::Control& control) override;
};

}  // namespace setup
