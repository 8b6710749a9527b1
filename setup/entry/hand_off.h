// What the early firmware has left for a boot that is to update or recover the flash.
#pragma once

#include "platform/bytes.h"
#include "platform/guid.h"

namespace setup {

inline constexpr Guid kUpdateCapsuleGuid{"4A3CA68B-7723-48FB-803D-578CC1FEC44D"};

// The flash-update or the recovery boot mode.
bool IsUpdateBoot();

// The first update capsule that was passed in memory, without its wrapper; empty when there is
// none.
Bytes ReadUpdateCapsuleInfo();

}  // namespace setup
