#pragma once

#include "platform/efi/types.h"

namespace efi {

enum class FileType : uint8_t {
  All = 0x00,
  Raw = 0x01,
  Freeform = 0x02,
  Driver = 0x07,
  Application = 0x09,
  VolumeImage = 0x0B,
  Pad = 0xF0,
};

enum class SectionType : uint8_t {
  All = 0x00,
  Compression = 0x01,
  GuidDefined = 0x02,
  Pe32 = 0x10,
  DxeDependency = 0x13,
  UserInterface = 0x15,
  VolumeImage = 0x17,
  FreeformSubtypeGuid = 0x18,
  Raw = 0x19,
};

struct FirmwareVolume2Protocol {
  static constexpr Guid kGuid{"220E73B6-6BDB-4413-8405-B974B108619A"};
  using Self = const FirmwareVolume2Protocol;

  Unused GetVolumeAttributes;
  Unused SetVolumeAttributes;
  // With a null `data` only describes the file; with a null `*data` allocates a pool block.
  Status(EFIAPI* ReadFile)(Self*, const Guid* name, void** data, size_t* size, FileType* type,
                           uint32_t* attributes, uint32_t* authentication);
  Status(EFIAPI* ReadSection)(Self*, const Guid* name, SectionType, size_t instance, void** data,
                              size_t* size, uint32_t* authentication);
  Unused WriteFile;
  Status(EFIAPI* GetNextFile)(Self*, void* key, FileType* type, Guid* name, uint32_t* attributes,
                              size_t* size);
  uint32_t KeySize;
  Handle ParentHandle;
};
static_assert(offsetof(FirmwareVolume2Protocol, KeySize) == 48);

struct FirmwareVolumeBlock2Protocol {
  static constexpr Guid kGuid{"8F644FA9-E850-4DB1-9CE2-0B44698E8DA4"};
  using Self = const FirmwareVolumeBlock2Protocol;

  Unused GetAttributes;
  Unused SetAttributes;
  Status(EFIAPI* GetPhysicalAddress)(Self*, uint64_t* address);
  // The size of a block, and how many of that size there are from it on.
  Status(EFIAPI* GetBlockSize)(Self*, uint64_t block, size_t* size, size_t* count);
};

}  // namespace efi
