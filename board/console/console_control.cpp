/*
 * Publishes a console control protocol whose screen mode is just a remembered value: SetMode
 * stores it, GetMode reports it, and asking for graphics also hides the text cursor.
 */
#include "board/console/console_control.h"

#include "platform/efi/graphics_output.h"
#include "platform/efi/text_output.h"
#include "platform/entry.h"
#include "platform/services.h"

namespace board {

void ConsoleControl::Install() {
  protocol_ = {PROTOCOL_MEMBER(ConsoleControl::GetMode), PROTOCOL_MEMBER(ConsoleControl::SetMode),
               PROTOCOL_MEMBER(ConsoleControl::NotifyFlash)};
  InstallFixedProtocol(protocol_);
}

Status ConsoleControl::GetMode(ScreenMode* mode, bool* has_graphics, bool* input_locked) {
  // The mode is the one required output; the other two may be null.
  if (!mode) return Status::InvalidParameter;
  *mode = mode_;
  // Looked up at each call, so a display that arrives after Install is still reported.
  if (has_graphics) *has_graphics = IsProtocolInstalled(efi::GraphicsOutputProtocol::kGuid);
  if (input_locked) *input_locked = false;
  return Status::Success;
}

Status ConsoleControl::SetMode(ScreenMode mode) {
  // Checked before anything is stored, so a refused value leaves the old mode in place.
  if (mode != ScreenMode::Text && mode != ScreenMode::Graphics) return Status::InvalidParameter;
  mode_ = mode;
  // Both modes share one frame buffer here; only the cursor would draw unasked.
  efi::SimpleTextOutputProtocol* console = SystemTable().ConOut;
  if (mode == ScreenMode::Graphics && console)
    IgnoreStatus(console->EnableCursor(console, false),
                 "a console without a cursor has none to hide");
  return Status::Success;
}

// Nothing on this board needs warning of an update.
Status ConsoleControl::NotifyFlash(const char16_t*) { return Status::Success; }

}  // namespace board
