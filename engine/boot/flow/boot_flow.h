#pragma once

#include "platform/status.h"

namespace boot {

// Ends POST: waits for a hot key, then goes round between setup and the boot options until an
// image takes over the machine or setup resets it. Returns only from a fast boot, and from a call
// made while another is under way, which just opens setup.
Status RunBootFlow();

}  // namespace boot
