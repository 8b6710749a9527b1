#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// Says when the system password is asked for: at POST, or only on the way into setup.
struct PasswordSettingsProtocol {
  static constexpr Guid kGuid{"0302CB4F-AF05-4A16-99A9-31ADCF870890"};

  uint8_t setup_only;
  uint8_t reserved[68];
  uint8_t force_post_prompt;
};
static_assert(offsetof(PasswordSettingsProtocol, force_post_prompt) == 69);
