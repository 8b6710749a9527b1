#include "driver/driver_entry.h"

#include "platform/efi/hii.h"
#include "platform/services.h"

namespace driver {

Status DriverEntry(efi::Handle image, efi::SystemTable* system_table) {
  AttachToFirmware(image, system_table);
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  const auto* strings = static_cast<const efi::HiiPackageListHeader*>(
      HandleProtocol(image, efi::kHiiPackageListProtocolGuid));
  if (!database || !strings) return Status::NotFound;
  efi::HiiHandle handle = nullptr;
  return database->NewPackageList(database, strings, nullptr, &handle);
}

}  // namespace driver
