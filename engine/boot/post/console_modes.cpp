#include "engine/boot/post/console_modes.h"

#include <utility>

#include "engine/boot/post/console.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/efi/text_output.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace boot {
namespace {

void SetTextMode(int32_t mode) {
  efi::SimpleTextOutputProtocol* out = SystemTable().ConOut;
  if (mode < 0 || !out) return;
  SetModeIfPossible(out->SetMode(out, mode));
  textui::TheTextScreen().InvalidateConsoleImage();
}

}  // namespace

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
  if (!IsDisplayInConsoleMode()) SetGraphicsMode(*display_mode_);
  // Also when the number is the same, so that the console clears and takes the mode up again.
  if (text_mode_) SetTextMode(*text_mode_);
}

bool ConsoleModes::IsDisplayInConsoleMode() const {
  const efi::GraphicsOutputProtocol* gop = LocateGop();
  return !display_mode_ || !gop || !gop->Mode || gop->Mode->Mode == *display_mode_;
}

void ConsoleModes::RestoreDisplay() const {
  if (IsDisplayInConsoleMode()) return;
  SetGraphicsMode(*display_mode_);
  if (const efi::SimpleTextOutputProtocol* out = SystemTable().ConOut; out && out->Mode) {
    SetTextMode(out->Mode->Mode);
  }
}

void ShowTextConsole() {
  SetScreenMode(ScreenMode::Text);
  RememberedModes().RestoreDisplay();
}

ConsoleBoxScreen::ConsoleBoxScreen(bool keep_picture) {
  const ConsoleModes& modes = RememberedModes();
  if (!keep_picture && modes.IsDisplayInConsoleMode()) return;
  picture_ = ScreenCopy::Take();
  modes.RestoreDisplay();
}

ConsoleModes& RememberedModes() { return Singleton<ConsoleModes>(); }

}  // namespace boot
