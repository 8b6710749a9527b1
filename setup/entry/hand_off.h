// What the early firmware has left for a boot that is to update or recover the flash.
#pragma once

#include "platform/bytes.h"
#include "platform/efi/hand_off.h"

namespace setup {

efi::BootMode ReadBootMode();

// The flash-update or the recovery boot mode.
bool IsUpdateBoot();

// The first update capsule that was passed in memory, without its wrapper and padding; empty when
// there is none.
Bytes ReadUpdateCapsuleInfo();

}  // namespace setup
