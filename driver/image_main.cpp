#include "platform/image_main.h"

#include "driver/driver_entry.h"
#include "platform/singleton.h"

Status ImageMain(efi::Handle image, efi::SystemTable* system_table) {
  const Status status = driver::DriverEntry(image, system_table);
  // The firmware unloads a driver that fails; its memory and its events must go with it.
  if (IsError(status)) DestroySingletons();
  return status;
}
