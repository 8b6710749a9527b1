#pragma once

#include "platform/efi/system_table.h"

namespace efi {

struct LoadedImageProtocol {
  static constexpr Guid kGuid{"5B1B31A1-9562-11D2-8E3F-00A0C969723B"};

  uint32_t Revision;
  Handle ParentHandle;
  efi::SystemTable* SystemTable;
  Handle DeviceHandle;
  const DevicePathProtocol* FilePath;
  Unused Reserved;
  uint32_t LoadOptionsSize;
  const void* LoadOptions;
  void* ImageBase;
  uint64_t ImageSize;
  MemoryType ImageCodeType;
  MemoryType ImageDataType;
  Status(EFIAPI* Unload)(Handle image);
};
static_assert(sizeof(LoadedImageProtocol) == 96);

}  // namespace efi
