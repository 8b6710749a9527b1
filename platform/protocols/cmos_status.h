#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"
#include "platform/variables.h"

// Whether the battery-backed settings survived, and the question that is asked when they did not.
struct CmosStatusProtocol {
  static constexpr Guid kGuid{"3EBBF3E6-455B-4526-8645-AE5DF327FBCD"};
  static constexpr Status kSetupRequested = static_cast<Status>(0x88000001);

  uint8_t reserved0;
  uint8_t checksum_failed;
  uint8_t battery_failed;
  Status(EFIAPI* AskUser)(uint8_t* enter_setup);
  void* reserved1[2];
  void(EFIAPI* Examine)();
};
static_assert(offsetof(CmosStatusProtocol, AskUser) == 8);
static_assert(offsetof(CmosStatusProtocol, Examine) == 32);

struct CmosCheckProtocol {
  static constexpr Guid kGuid{"E9B69347-0A01-43BE-99C1-85C0E146D4E0"};

  // Success when the status is to be acted on.
  Status(EFIAPI* Check)(CmosStatusProtocol* status);
};

struct CmosFailFlag {
  static constexpr VariableId kId{u"CMOSfailflag", Guid{"C89DC9C7-5105-472C-A743-B1621E142B41"}};

  uint8_t reserved;
  uint8_t failed;
};
