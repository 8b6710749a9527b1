// The configuration registers of a PCI function.
#pragma once

#include <cstdint>

#include "platform/pci_config_window.h"

namespace pci {

inline constexpr uint8_t kDevicesPerBus = 32;
inline constexpr uint8_t kFunctionsPerDevice = 8;

struct Location {
  // In the memory-mapped configuration space.
  constexpr uint64_t AddressOf(uint64_t offset) const {
    return PciConfigAddress(uint64_t{bus} * kDevicesPerBus + device, function, offset);
  }

  uint8_t bus;
  uint8_t device;
  uint8_t function;
};

inline constexpr uint8_t kVendorId = 0x00;
inline constexpr uint8_t kStatus = 0x06;
inline constexpr uint8_t kBaseClass = 0x0B;
inline constexpr uint8_t kSecondaryBus = 0x19;
inline constexpr uint8_t kSubordinateBus = 0x1A;
inline constexpr uint8_t kFirstCapability = 0x34;

inline constexpr uint16_t kHasCapabilities = 1 << 4;
inline constexpr uint8_t kDisplayClass = 0x03;

// A capability begins with its id.
inline constexpr uint8_t kNextCapability = 1;
inline constexpr uint8_t kExpressCapabilityId = 0x10;
inline constexpr uint8_t kLinkStatus = 0x12;
inline constexpr int kLinkWidthShift = 4;
inline constexpr uint16_t kLinkWidthMask = 0x3F;

}  // namespace pci
