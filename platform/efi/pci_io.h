#pragma once

#include "platform/efi/types.h"

namespace efi {

inline constexpr Guid kPciRootBridgeIoProtocolGuid{"2F707EBB-4A1A-11D4-9A38-0090273FC14D"};

enum class PciWidth : uint32_t { U8, U16, U32, U64 };

struct PciRootBridgeIoProtocol {
  static constexpr Guid kGuid = kPciRootBridgeIoProtocolGuid;

  static constexpr uint64_t Address(uint64_t bus, uint64_t device, uint64_t function,
                                    uint64_t offset) {
    return bus << 24 | device << 16 | function << 8 | offset;
  }

  Handle ParentHandle;
  Unused PollingMemoryAndIo[6];
  Status(EFIAPI* ReadConfig)(PciRootBridgeIoProtocol*, PciWidth, uint64_t address, size_t count,
                             void* data);
};
static_assert(offsetof(PciRootBridgeIoProtocol, ReadConfig) == 56);

enum class PciAttributeOperation : uint32_t { Get, Set, Enable, Disable, Supported };
inline constexpr uint64_t kPciDecodeIo = 0x100;
inline constexpr uint64_t kPciDecodeMemory = 0x200;

struct PciIoProtocol {
  static constexpr Guid kGuid{"4CF5B200-68B8-4CA5-9EEC-B23E3F50029A"};

  Unused PollingMemoryAndIo[6];
  Status(EFIAPI* ReadConfig)(PciIoProtocol*, PciWidth, uint32_t offset, size_t count, void* data);
  Status(EFIAPI* WriteConfig)(PciIoProtocol*, PciWidth, uint32_t offset, size_t count,
                              const void* data);
  Unused CopyingAndMapping[6];
  Status(EFIAPI* GetLocation)(PciIoProtocol*, size_t* segment, size_t* bus, size_t* device,
                              size_t* function);
  Status(EFIAPI* Attributes)(PciIoProtocol*, PciAttributeOperation, uint64_t attributes,
                             uint64_t* result);
  Unused BarAttributes[2];
  uint64_t RomSize;
  void* RomImage;
};
static_assert(offsetof(PciIoProtocol, GetLocation) == 112);
static_assert(sizeof(PciIoProtocol) == 160);

}  // namespace efi
