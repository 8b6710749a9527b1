#pragma once

#include <cstdint>

#include "platform/guid.h"

namespace setup {

inline constexpr int64_t kMillivoltsPerVolt = 1000;

// In millivolts; 0 when the board has no such rail.
int64_t ReadVoltageRail(const Guid& rail);

}  // namespace setup
