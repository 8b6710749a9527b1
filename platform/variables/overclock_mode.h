#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

// The two switches that the tuning profiles stand for.
struct OverclockMode {
  static constexpr const char16_t* kName = u"VARSTORE_OCMR_SETTINGS_NAME";
  static constexpr Guid kGuid{"C05FBA7D-7A92-49E0-BCEE-233B14DCA803"};

  uint8_t reserved0[9];
  uint8_t automatic_overclock;
  uint8_t reserved10[4];
  uint8_t power_saving;
  uint8_t reserved15;
};

static_assert(offsetof(OverclockMode, automatic_overclock) == 9);
static_assert(offsetof(OverclockMode, power_saving) == 14);
