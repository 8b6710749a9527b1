#pragma once

#include <cstdint>

// The memory-mapped PCI Express configuration space of bus 0, as the board's processors place it.
inline constexpr uint64_t kPciConfigWindow = 0xF8000000;

constexpr uint64_t PciConfigAddress(uint64_t device, uint64_t function, uint64_t offset) {
  return kPciConfigWindow + (device << 15 | function << 12 | offset);
}

// The index and data registers of the processor's system management network.
inline constexpr uint64_t kManagementIndex = PciConfigAddress(0, 0, 0xB8);
inline constexpr uint64_t kManagementData = PciConfigAddress(0, 0, 0xBC);
