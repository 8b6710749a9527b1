#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// The small protocols through which the board takes part in booting.

// Boots what was booted last time, with as few devices connected as possible.
struct FastBootProtocol {
  static constexpr Guid kGuid{"30CB7768-ECDE-445A-BAAC-665445095522"};

  Status(EFIAPI* Launch)();
};

// Starts an operating system's loader in place of the chosen image.
struct FastPathProtocol {
  static constexpr Guid kGuid{"473A2909-ED0E-4A61-8792-DC3383C8C01A"};

  struct Target {
    uint8_t wanted;
    char16_t directory[32];  // Below \EFI.
  };

  void* reserved;
  void(EFIAPI* BeforeMenu)();
  bool(EFIAPI* IsAllowed)();
  void(EFIAPI* GetTarget)(Target* target);
};

struct StartNoticeProtocol {
  static constexpr Guid kGuid{"A33319B5-8EE1-45E0-8C9F-809F5B0902CC"};

  void(EFIAPI* BeforeStart)();
  void(EFIAPI* AfterReturn)();
};

struct KeyPollProtocol {
  static constexpr Guid kGuid{"C7D5F90C-142D-4378-9CEA-50999C883913"};

  void* reserved;
  void(EFIAPI* Poll)(KeyPollProtocol* self, size_t flags);
};

// A reset that an early driver needs, put off until the display is up.
struct PendingResetProtocol {
  static constexpr Guid kGuid{"6CECD5BB-28B5-479A-9532-699B9A0912DE"};

  uint8_t pending;
  uint8_t reset_type;
};

// The segments E000 and F000, where old operating systems look for the firmware's tables.
struct LegacyRegionProtocol {
  static constexpr Guid kGuid{"01FA319E-C36C-4F19-9D9D-D0290DBEE928"};

  struct Block {
    uint64_t address;
    uint64_t length;
  };

  void* reserved;
  // `copy` may be null.
  Status(EFIAPI* Copy)(const void* source, uint32_t alignment, uint32_t size, Block* copy);
};
