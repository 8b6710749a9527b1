#pragma once

#include "platform/efi/boot_services.h"
#include "platform/efi/runtime_services.h"

namespace efi {

struct SimpleTextInputProtocol;
struct SimpleTextOutputProtocol;

struct ConfigurationTableEntry {
  Guid VendorGuid;
  void* VendorTable;
};
static_assert(sizeof(ConfigurationTableEntry) == 24);

struct SystemTable {
  TableHeader Hdr;
  const char16_t* FirmwareVendor;
  uint32_t FirmwareRevision;
  Handle ConsoleInHandle;
  SimpleTextInputProtocol* ConIn;
  Handle ConsoleOutHandle;
  SimpleTextOutputProtocol* ConOut;
  Handle StandardErrorHandle;
  SimpleTextOutputProtocol* StdErr;
  efi::RuntimeServices* RuntimeServices;
  efi::BootServices* BootServices;
  size_t NumberOfTableEntries;
  ConfigurationTableEntry* ConfigurationTable;
};
static_assert(sizeof(SystemTable) == 120);

}  // namespace efi
