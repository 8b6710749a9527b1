#pragma once

#include "platform/buffer.h"
#include "platform/text.h"

namespace net {

struct ZipMember {
  static constexpr size_t kLongestName = 127;

  // Without any folder; empty when the member's name is no file's. Shown and logged only: the
  // server's name for a file never names one on a drive.
  Text file_name;
  Buffer contents;
};

// Inflates an archive's first member, whose local header must state its sizes and CRC-32. Anything
// wrong with the archive is a CrcError.
Result<ZipMember> UnzipRom(Bytes archive);

}  // namespace net
