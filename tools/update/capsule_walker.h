// Finds a section in an update file. The file is untrusted, and nothing here needs firmware.
#pragma once

#include <functional>

#include "platform/buffer.h"
#include "platform/efi/firmware_volume.h"

namespace tools {

// What opens the sections that the walker cannot. Neither may answer with more than `limit` bytes.
struct SectionDecoders {
  // Given a whole GUID-defined section whose data offset lies inside it.
  std::function<Result<Buffer>(const Guid& definition, Bytes section, size_t limit)> extract;
  // The standard compression. Without it no compression section of any kind is opened.
  std::function<Result<Buffer>(Bytes compressed, size_t limit)> decompress;
};

// What follows the capsule header, or all of a file without one. Empty when the header points
// beyond the file.
Bytes FirmwareImageOf(Bytes update_file);

// The data of the first section of `type` in the firmware file `name`, however it is nested.
// NotFound also when what is in the way is malformed, too deep or too large.
Result<Buffer> FindFileSection(Bytes image, const Guid& name, efi::SectionType type,
                               const SectionDecoders& decoders);

}  // namespace tools
