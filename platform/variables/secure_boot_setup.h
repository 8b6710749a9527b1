#pragma once

#include <cstdint>

#include "platform/guid.h"

// The GUID of the board's own formset, and of the variables that only its forms use.
inline constexpr Guid kBoardFormsetGuid{"7B59104A-C00D-4158-87FF-F04D6396A915"};

struct SecureBootSetup {
  static constexpr const char16_t* kName = u"SecureBootSetup";
  static constexpr Guid kGuid = kBoardFormsetGuid;

  uint8_t enabled;
};

enum class KeyDatabaseState : uint8_t {
  Absent = 0,
  Custom = 1,
  Default = 2,
  DefaultAndMore = 3,
  KnownCertificate = 4,
};

// What the key databases hold, for the Secure Boot page.
struct SecureVarPresent {
  static constexpr const char16_t* kName = u"SecureVarPresent";
  static constexpr Guid kGuid = kBoardFormsetGuid;

  KeyDatabaseState dbx;
  KeyDatabaseState dbt;
  KeyDatabaseState dbr;
  KeyDatabaseState db;
  KeyDatabaseState kek;
  KeyDatabaseState pk;
};

static_assert(sizeof(SecureVarPresent) == 6);
