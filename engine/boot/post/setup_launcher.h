#pragma once

#include "platform/protocols/setup_launcher.h"

namespace boot {

// The driver that takes over the dialogs of POST, freshly told where the engine keeps its state.
// Null when there is none, or when it refuses.
SetupLauncherProtocol* InitSetupLauncher();

}  // namespace boot
