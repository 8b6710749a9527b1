#pragma once

#include "platform/efi/types.h"

enum class ScreenMode : uint32_t { Text, Graphics };

// Says who owns the screen: the text console, or whoever draws through Graphics Output.
struct ConsoleControlProtocol {
  static constexpr Guid kGuid{"F42F7782-012E-4C12-9956-49F94304F721"};

  // The last two outputs may be null.
  Status(EFIAPI* GetMode)(ConsoleControlProtocol*, ScreenMode* mode, bool* has_graphics,
                          bool* input_locked);
  Status(EFIAPI* SetMode)(ConsoleControlProtocol*, ScreenMode mode);

  // Told that the firmware is about to be flashed.
  Status(EFIAPI* NotifyFlash)(ConsoleControlProtocol*, const char16_t* text);
};
