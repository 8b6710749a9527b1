#include "platform/image_main.h"

#include "driver/driver_entry.h"

Status ImageMain(efi::Handle image, efi::SystemTable* system_table) {
  return driver::DriverEntry(image, system_table);
}
