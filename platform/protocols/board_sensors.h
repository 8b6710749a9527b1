#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// What the board's other drivers measure and know of the processor and the memory.

enum class Sensor : uint16_t {
  None = 0,
  CpuTemperature = 0xA00,
  BoardTemperature = 0xA02,
  CpuFan = 0xA04,
  ChassisFan1 = 0xA06,
  ChassisFan2 = 0xA08,
  CpuOptionalFan = 0xA0A,
  PumpFan = 0xA0C,
  ExtraFan = 0xA0E,
  CoreVoltage = 0xA10,
  Rail3V3 = 0xA12,
  Rail5V = 0xA14,
  Rail12V = 0xA16,
};

struct SensorProtocol {
  static constexpr Guid kGuid{"4F52A445-7682-45AB-CEB2-152E0C2DB4E6"};

  int32_t(EFIAPI* ReadTemperature)(Sensor);  // In tenths of a degree Celsius.
  int32_t(EFIAPI* ReadVoltage)(Sensor);      // In millivolts.
  int32_t(EFIAPI* ReadFanSpeed)(Sensor);     // In RPM.
};

struct CpuDataProtocol {
  static constexpr Guid kGuid{"C95F8BD2-6C07-488D-95D3-603597ACFABF"};

  uint32_t processor_mhz;
  uint32_t base_clock_tenths;  // Of a MHz.
  uint32_t ratio_thousandths;
  uint32_t memory_mhz;
  uint32_t memory_mb;
};

struct DimmRecord {
  char16_t description[52];
  uint64_t size_mb;
  uint64_t speed_mhz;
};
static_assert(offsetof(DimmRecord, size_mb) == 104);

struct DimmDataProtocol {
  static constexpr Guid kGuid{"2B1A35EE-E799-40B4-A7BB-B3EA3535D1C7"};

  // Fails for an empty slot.
  Status(EFIAPI* GetDimm)(uint8_t slot, DimmRecord* record);
};

struct ProcessorInformation {
  const void* reserved[2];
  const char* name;
};

struct ProcessorNameProtocol {
  static constexpr Guid kGuid{"F109F361-370C-4D9C-B1AB-7CA2D4C8B3FF"};

  Status(EFIAPI* GetInformation)(const ProcessorNameProtocol*, size_t processor,
                                 const ProcessorInformation** information);
};
