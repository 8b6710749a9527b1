#pragma once

namespace board {

// Lets the PCI configuration space of bus 0 be read where the board's processor maps it.
void InstallConfigWindow();

}  // namespace board
