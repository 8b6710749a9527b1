#pragma once

#include "platform/status.h"

// The reference board: what the rest of a real board's firmware would do for the driver.
// Its three stages run in this order, with the driver dispatched between the first two.
namespace board {

// At dispatch: publishes whatever needs no device.
void InstallStandIns();

// Connects devices and consoles, and publishes what hangs from them. The driver signs on meanwhile.
void RunPost();

// Hands the machine to the driver's boot flow, which returns only when it has given up.
Status RunBootManager();

// For installing one part of the board: a part of the board that fails to install is missing, as
// on a board without it.
constexpr void InstallOrGoWithout(Status install) {
  IgnoreStatus(install,
               "a part of the board that fails to install is missing, as on a board without it");
}

}  // namespace board
