#pragma once

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

namespace efi {

// The names stay the driver's. The first version differs only in its three-letter language codes.
struct ComponentNameProtocol {
  static constexpr Guid kGuid{"6A7A5CFF-E8D9-4F70-BADA-75AB3025CE14"};
  static constexpr Guid kFirstVersionGuid{"107A772C-D5E1-11D4-9A46-0090273FC14D"};

  Status(EFIAPI* GetDriverName)(ComponentNameProtocol*, const char* language,
                                const char16_t** name);
  Status(EFIAPI* GetControllerName)(ComponentNameProtocol*, Handle controller, Handle child,
                                    const char* language, const char16_t** name);
  const char* SupportedLanguages;
};

}  // namespace efi
