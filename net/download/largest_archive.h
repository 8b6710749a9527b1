#pragma once

#include <cstdint>
#include <limits>

#include "build_settings.h"
#include "platform/formats/update_capsule.h"

namespace net {

// The longest update file for this board: its image, after a header that may be as long as the
// header's offset field can say.
inline constexpr uint64_t kLargestUpdateFile =
    std::numeric_limits<decltype(UpdateCapsuleHeader::image_offset)>::max() +
    uint64_t{build_settings::kFirmwareImageSize};

// What a deflated member can be at most for this much data: data that will not shrink is stored, in
// blocks with a few bytes of framing each, and the encoder's way of cutting blocks is allowed for.
constexpr uint64_t LargestDeflated(uint64_t size) {
  constexpr uint64_t kFixedFraming = 13;
  return size + (size >> 12) + (size >> 14) + (size >> 25) + kFixedFraming;
}

// Everything else in an archive of one member, each of its texts and fields as long as its 16-bit
// length can say: the local header with the name and an extra field, the data descriptor, the
// central directory's entry with the name, an extra field and a comment, and the end record
// with the archive's comment.
inline constexpr uint64_t kLongestZipField = std::numeric_limits<uint16_t>::max();
inline constexpr uint64_t kZipOverheadAllowance =
    (30 + 2 * kLongestZipField) + 16 + (46 + 3 * kLongestZipField) + (22 + kLongestZipField);

// No download that is longer can be an archive of one update file for this board.
inline constexpr uint64_t kLargestArchive =
    LargestDeflated(kLargestUpdateFile) + kZipOverheadAllowance;

}  // namespace net
