#pragma once

#include "platform/efi/types.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/status.h"

namespace boot {

// The instance that is published. Calling through it reaches the graphical dialogs while the
// graphical setup runs: that keeps a copy of the table, replaces members and assigns the copy back.
BootScreenServicesProtocol& BootScreenServices();

// Installs it on `*handle`, which is created when null.
Status InstallBootScreenServices(efi::Handle* handle);
// Takes the screen-size interface away too.
void UninstallBootScreenServices(efi::Handle handle);

Status InstallScreenSize(efi::Handle handle);

}  // namespace boot
