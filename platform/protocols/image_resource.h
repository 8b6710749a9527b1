#pragma once

#include "platform/efi/types.h"

// Serves the pictures of an image file by id, as PNG, BMP or JPEG files. The bytes stay the
// provider's, and are valid until CloseImageFile.
struct ImageResourceProtocol {
  static constexpr Guid kGuid{"DE97C321-8C29-4AA7-8543-18F4C3949A18"};

  efi::Unused Reserved[16];
  Status(EFIAPI* OpenImageFile)(const Guid* file);
  Status(EFIAPI* GetImage)(const Guid* file, uint16_t id, const void** data, size_t* size);
  Status(EFIAPI* CloseImageFile)(const Guid* file);
  // Frame `index` of an animation strip; `id` is that frame's own id.
  Status(EFIAPI* GetStripImage)(const Guid* file, uint16_t id, uint32_t frame_count, uint32_t index,
                                const void** data, size_t* size);
};
static_assert(offsetof(ImageResourceProtocol, GetImage) == 136 &&
              offsetof(ImageResourceProtocol, GetStripImage) == 152);
