#pragma once

#include <cstddef>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

namespace efi {

struct DevicePathProtocol;

// The images that the security policy held back because they came from outside the firmware
// volumes before End of DXE: option ROMs above all. The platform loads them once that has been
// signalled. `image` may be null, when only the path says where the image is.
struct DeferredImageLoadProtocol {
  static constexpr Guid kGuid{"15853D7C-3DDF-43E0-A1CB-EBF85B8F872C"};

  // NotFound past the last image.
  Status(EFIAPI* GetImageInfo)(DeferredImageLoadProtocol* self, size_t index,
                               const DevicePathProtocol** path, void** image, size_t* size,
                               bool* boot_option);
};

}  // namespace efi
