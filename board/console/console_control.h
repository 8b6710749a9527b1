#pragma once

#include "platform/protocols/console_control.h"

namespace board {

// Installed last of the consoles: its arrival starts the driver's sign-on. A singleton.
class ConsoleControl {
 public:
  void Install();

 private:
  Status GetMode(ScreenMode* mode, bool* has_graphics, bool* input_locked);
  Status SetMode(ScreenMode mode);
  Status NotifyFlash(const char16_t* text);

  ScreenMode mode_ = ScreenMode::Text;
  ConsoleControlProtocol protocol_{};
};

}  // namespace board
