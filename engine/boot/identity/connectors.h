#pragma once

#include <cstdint>
#include <optional>

#include "platform/device_path.h"

// The board's wiring from the ports of its disk controllers to the connectors printed on it. The
// boot names and the setup screens both ask here, so that a drive has one connector everywhere.
namespace boot {

// The SATA connectors count from 0 up to this one.
inline constexpr unsigned kM2Connector = 8;

// The connector of a port of the chipset's controller; empty for a port that reaches none.
std::optional<unsigned> ChipsetConnector(uint64_t port);

// The connector of a drive that a controller in IDE mode has on a channel (0 or 1) as its master
// or slave device (0 or 1); the controller's own function, the nearest PCI node of the path, tells
// its first pair of channels from its second. Empty for any other channel or device.
std::optional<unsigned> IdeConnector(const DevicePath& path, uint32_t channel, uint32_t device);

// The processor's own SATA controller, which the board finds where the fitted processor puts it.
// One of its ports is wired to the M.2 socket, the others to the SATA connectors of their number.
struct IntegratedController {
  // Whether a drive of this path hangs from the controller: its first PCI node, on bus 0, is the
  // controller's location.
  bool Holds(const DevicePath& path) const;
  // Empty for a port that reaches no connector.
  std::optional<unsigned> ConnectorOf(uint64_t port) const;

  uint32_t signature;  // Of the processor, as the processor table gives it.
  uint8_t device;      // On bus 0: the controller, or the bridge in front of it.
  uint8_t function;
  std::optional<uint8_t> function_behind_bridge;  // Empty when it is at the location itself.
  uint8_t m2_port;
};

// The fitted processor's controller; empty for a processor that the board does not know.
std::optional<IntegratedController> FindIntegratedController();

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
