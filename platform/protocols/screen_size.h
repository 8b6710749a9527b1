#pragma once

#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// The live geometry of the POST text screen, published for other drivers.
struct ScreenSizeProtocol {
  static constexpr Guid kGuid{"73905351-EB4D-4637-A83B-D1BF6C1C48EB"};

  Status(EFIAPI* RefreshBootLogoTable)();
  uint64_t rows;
  uint64_t columns;
};
static_assert(sizeof(ScreenSizeProtocol) == 24);
