#pragma once

#include <cstdint>

#include "platform/variables.h"

namespace board {

// The vendor GUID of what the reference board remembers for itself.
inline constexpr Guid kPrivateGuid{"C3E1B5A8-47D9-4F02-8B6E-5A90D27F14C6"};

// Stand-ins that would be in an ordinary user's way. Setup has a switch for each.
struct OptionalStandIns {
  static constexpr const char16_t* kName = u"OptionalStandIns";
  static constexpr Guid kGuid = kPrivateGuid;

  static OptionalStandIns Read() {
    return ReadVariable<OptionalStandIns>(IdOf<OptionalStandIns>()).value_or({});
  }

  uint8_t legacy_bios;
  uint8_t ailing_driver;
  uint8_t default_keys;
};

}  // namespace board
