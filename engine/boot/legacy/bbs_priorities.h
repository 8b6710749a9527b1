#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/boot/options/option_table.h"
#include "platform/status.h"

// Tells the compatibility support module in which sequence to try its devices.
namespace boot {

// Ranks the devices of the legacy options in `remaining_order` or, when that is empty, of `option`.
Status SetBbsPrioritiesForBoot(const BootOption& option, std::span<const uint16_t> remaining_order);

// One device of the option comes first, then all the others by `BootOrder`.
Status PrepareLegacyBoot(const BootOption& option, size_t device);

}  // namespace boot
