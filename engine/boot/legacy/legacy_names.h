#pragma once

#include <cstdint>
#include <optional>

#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/options/option_table.h"
#include "platform/text.h"

namespace boot {

// In at most 50 characters, with the size of the disk. `index` must be inside the table.
Text BuildBbsDeviceName(const BbsTable& table, uint8_t index);

// What stands for a legacy option in setup: the device that is first in its cached group. Empty
// when it has no valid group.
std::optional<Text> GetLegacyDeviceName(const BootOption& option);

}  // namespace boot
