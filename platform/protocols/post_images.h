#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/status.h"

// The firmware files that hold the logos, each as a raw section.
inline constexpr Guid kQuietBootLogoFile{"7BB28B99-61BB-11D5-9A5D-0090273FC14D"};
inline constexpr Guid kUhdLogoFile{"88EAB212-C64F-4DE0-B83C-0DBE614EEACC"};
inline constexpr Guid kSmallLogoFile{"63819805-67BB-46EF-AA8D-1524A19A01E4"};

// Pictures that other drivers add to the logo screen.
struct OemBadgingProtocol {
  static constexpr Guid kGuid{"170E13C0-BF1B-4218-871D-2ABDC6F887BC"};

  // Hands out one BMP or JPEG file in a pool block and advances `instance`; fails after the last.
  Status(EFIAPI* GetImage)(OemBadgingProtocol* self, uint32_t* instance, uint32_t* format,
                           void** image, size_t* size, Placement* placement, size_t* x, size_t* y);
};

// A picture that another driver has the boot flow draw.
struct PlatformImageProtocol {
  static constexpr Guid kGuid{"8FE545E5-DCA9-4D52-BFCD-8F13E717015F"};

  Status(EFIAPI* Release)(PlatformImageProtocol* self);
  Status(EFIAPI* GetImage)(PlatformImageProtocol* self, size_t* x, size_t* y, const void** image);
};
