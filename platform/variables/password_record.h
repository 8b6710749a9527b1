#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

enum class BootLogoMode : uint8_t {
  Off = 0,
  FullScreen = 1,
  // In the monitor's preferred resolution, and published to the operating system.
  Automatic = 2,
};

// The two system passwords, encoded, and the boot-logo option. A field of zeros holds no password.
struct PasswordRecord {
  static constexpr const char16_t* kName = u"ZELKVOSetup";
  static constexpr Guid kGuid{"C811FA38-42C8-4579-A9BB-60E94EDDFB34"};
  static constexpr size_t kMaxLength = 20;
  static constexpr size_t kFieldSize = kMaxLength * sizeof(char16_t);
  static constexpr size_t kPasswordsSize = 2 * kFieldSize;

  uint8_t user_password[kFieldSize];
  uint8_t administrator_password[kFieldSize];
  BootLogoMode logo_mode;
};

static_assert(sizeof(PasswordRecord) == 81);
