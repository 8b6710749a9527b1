#pragma once

#include "platform/buffer.h"
#include "platform/text.h"

namespace net {

// A member that declares more than any update file for this board can be: refused before anything
// is allocated for it. Also one whose data inflates to more than that, whatever it declares.
inline constexpr Status kZipMemberTooLarge{kStatusErrorBit | uint64_t{1} << 62 | 0x5A'4900 | 1};

struct ZipMember {
  static constexpr size_t kLongestName = 127;

  // Without any folder; empty when the member's name is no file's. Shown and logged only: the
  // server's name for a file never names one on a drive.
  Text file_name;
  Buffer contents;
};

// Inflates an archive's first member, whose local header must state its sizes and CRC-32. A member
// larger than any update file is kZipMemberTooLarge; anything else wrong with the archive is a
// CrcError. No more is kept than the member declares, so the image is all that is allocated.
Result<ZipMember> UnzipRom(Bytes archive);

}  // namespace net
