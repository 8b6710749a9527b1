#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

#pragma pack(push, 1)

// What the drive-security page shows and edits for the current drive.
struct DriveSecurityRecord {
  static constexpr const char16_t* kName = u"IDESecDev";
  static constexpr Guid kGuid{"3DD0DE67-02D7-4129-914A-9F377CC34B0D"};
  static constexpr size_t kMaxLength = 32;

  uint16_t drive_count;
  uint16_t supported;
  uint16_t enabled;
  uint16_t locked;
  uint16_t frozen;
  uint16_t user_password_installed;
  uint16_t master_password_installed;
  uint16_t offer_master_password;
  uint16_t board_master_password;
  char16_t user_password[kMaxLength];
  char16_t master_password[kMaxLength];
};

#pragma pack(pop)

static_assert(sizeof(DriveSecurityRecord) == 146);
static_assert(offsetof(DriveSecurityRecord, user_password) == 18);
