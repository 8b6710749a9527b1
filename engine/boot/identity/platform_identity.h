#pragma once

#include <cstdint>

#include "platform/device_path.h"
#include "platform/result.h"

// Which processor and chipset the board carries.
namespace boot {

enum class CpuFamily : uint8_t {
  Family15hModel60h = 1,
  Family17hModel00h = 2,
  Family17hModel10h = 3,
  Family17hModel20h = 4,
  Family17hModel70h = 5,
  Unknown = 255,
};

struct CpuTableEntry {
  uint32_t signature;
  uint32_t package_type;
  // The PCI location of the link to the chipset.
  uint8_t link_bus;
  uint8_t link_device;
  uint8_t link_function;
};

CpuFamily GetCpuFamilyCode();
bool IsCpuFamily17hModel08h();

// NotFound for an unknown processor.
Result<CpuTableEntry> GetCpuTableEntry();

// An AHCI or NVMe controller other than the chipset's own SATA controller is on the path.
bool IsAhciOrNvmeController(const DevicePath& path);

struct PlatformStatus {
  uint8_t code = 0;  // The kind of processor: 1 has the older memory controller.
  bool flag = false;
};

Result<PlatformStatus> ReadPlatformStatusNibble();

}  // namespace boot
