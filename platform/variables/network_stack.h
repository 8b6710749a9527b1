#pragma once

#include <cstdint>

#include "platform/guid.h"

// Whether the firmware's network drivers start, and how they boot.
struct NetworkStackSettings {
  static constexpr const char16_t* kName = u"NetworkStackVar";
  static constexpr Guid kGuid{"D1405D16-7AFC-4695-BB12-41459D3695A2"};

  uint8_t enabled;
  uint8_t ipv4_boot;
  uint8_t ipv6_boot;
  uint8_t boot_wait_seconds;
  uint8_t media_detect_count;
  uint8_t reserved[3];
};

static_assert(sizeof(NetworkStackSettings) == 8);
