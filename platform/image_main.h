#pragma once

#include "platform/efi/system_table.h"

// Each UEFI image defines this in its image_main.cpp. The runtime calls it once, attached to the
// firmware and with the static constructors run.
Status ImageMain(efi::Handle image, efi::SystemTable* system_table);
