#pragma once

namespace board {

// Enumerates PCI, ends the dispatch phase and starts every driver on every device.
void ConnectDevices();

// Makes every keyboard and display part of the system's console.
void ConnectConsoles();

}  // namespace board
