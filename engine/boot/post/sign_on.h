#pragma once

#include "platform/status.h"

namespace boot {

// Signs on as soon as a display, the console control and both text consoles exist, which may be
// before this returns.
Status RegisterConsoleNotifications();

// Asks for the passwords, shows the logo or the text screen and starts watching the hot keys.
// Only the first call does anything.
void ShowSignOn();

// Learns the `Key####` hot keys and marks them supported in `BootOptionSupport`.
void AfterSignOn();

}  // namespace boot
