#include "board/console/keyboard_controller.h"

#include "platform/hardware.h"

namespace board::keyboard_controller {

void HoldKeyboardForItsDriver() {
  // Nothing has talked to the controller yet, so it is ready for a command unless it is absent.
  if (Hardware::In8(kCommandPort) == kNoController) return;
  Hardware::Out8(kCommandPort, kShutKeyboardPort);
}

}  // namespace board::keyboard_controller
