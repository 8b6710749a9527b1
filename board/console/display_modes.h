#pragma once

#include "platform/efi/graphics_output.h"
#include "platform/event.h"

namespace board {

// The stock display driver lists 1024 x 600 before 1024 x 768, and setup takes the first mode that
// is 1024 wide. This makes the former another name for the latter. A singleton.
class DisplayModes {
 public:
  // Before the display is connected, so that the consoles never see the mode.
  void Install();

 private:
  void AdoptDisplay();
  uint32_t Translate(uint32_t mode) const { return mode == hidden_mode_ ? shown_mode_ : mode; }

  Status QueryMode(efi::GraphicsOutputProtocol* display, uint32_t mode, size_t* size,
                   efi::GraphicsModeInformation** information);
  Status SetMode(efi::GraphicsOutputProtocol* display, uint32_t mode);

  Event display_arrival_;
  efi::GraphicsOutputProtocol stock_{};
  uint32_t hidden_mode_ = 0;
  uint32_t shown_mode_ = 0;
};

}  // namespace board
