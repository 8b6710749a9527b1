#pragma once

#include "platform/efi/system_table.h"

namespace driver {

// Starts the driver. After a failure nothing of it stays installed.
Status DriverEntry(efi::Handle image, efi::SystemTable* system_table);

}  // namespace driver
