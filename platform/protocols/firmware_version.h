#pragma once

#include <cstddef>

#include "platform/efi/types.h"
#include "platform/guid.h"

// The board's description of its firmware.
struct FirmwareVersionProtocol {
  static constexpr Guid kGuid{"17843A87-5EC9-4AD4-BE5E-E9EEEA706525"};

  // A text shaped "M.mm.bbbb.yyyy": major, minor, build and year.
  static constexpr size_t kVersionItem = 18;

  // The text remains the provider's; null for an unknown item.
  const char16_t*(EFIAPI* GetText)(size_t item);
};
