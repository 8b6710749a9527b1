#include "engine/boot/post/console_modes.h"

#include <utility>

#include "engine/boot/post/graphics.h"
#include "platform/efi/text_output.h"
#include "platform/services.h"

namespace boot {

void ConsoleModes::Remember() {
  if (std::exchange(remembered_, true)) return;
  if (const efi::GraphicsOutputProtocol* gop = LocateGop(); gop && gop->Mode) {
    display_mode_ = gop->Mode->Mode;
  }
  if (const efi::SimpleTextOutputProtocol* out = SystemTable().ConOut; out && out->Mode) {
    text_mode_ = out->Mode->Mode;
  }
}

void ConsoleModes::Restore() const {
  const efi::GraphicsOutputProtocol* gop = LocateGop();
  if (display_mode_ && gop && gop->Mode && gop->Mode->Mode != *display_mode_) {
    SetGraphicsMode(*display_mode_);
  }
  // Also when the number is the same, so that the console clears and takes the mode up again.
  efi::SimpleTextOutputProtocol* out = SystemTable().ConOut;
  if (text_mode_ && *text_mode_ >= 0 && out)
    IgnoreStatus(out->SetMode(out, *text_mode_),
                 "a mode that is refused leaves the screen in the one it had");
}

}  // namespace boot
