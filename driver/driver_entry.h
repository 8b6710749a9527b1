#pragma once

#include "platform/efi/system_table.h"

namespace driver {

// Starts the driver. After a failure nothing of it stays installed.
Status DriverEntry(efi::Handle image, efi::SystemTable* system_table);

// The engine's part of that: its strings, the setup data, the values and the services. A later
// call keeps using the system table of the first.
Status SetupEngineEntry(efi::Handle image, efi::SystemTable* system_table);

}  // namespace driver
