#pragma once

#include <cstdint>
#include <optional>

#include "platform/device_path.h"

// The board's wiring from the ports of its disk controllers to the connectors printed on it.
namespace boot {

// The SATA connectors count from 0 up to this one.
inline constexpr unsigned kM2Connector = 8;

// The connector of each port of the chipset's controller.
inline constexpr uint8_t kChipsetConnectors[] = {0, 1, 4, 5, 2, 3, 6, 7};

struct DiskController {
  // The nearest PCI function on the path.
  static std::optional<DiskController> OnPath(const DevicePath& path);

  bool IsChipsetSata() const;

  uint8_t device = 0;
  uint8_t function = 0;
  uint32_t identity = 0;  // The device id above the vendor id.
  uint16_t pci_class = 0;
};

// Empty for a drive on no labelled connector.
std::optional<unsigned> GetDrivePortNumber(efi::Handle drive);

}  // namespace boot
