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

// Everything else in an archive of one member: its local header, name and extra field, the
// central directory, the end record and a comment, with room to spare.
inline constexpr uint64_t kZipOverheadAllowance = 64 * 1024;

// No download that is longer can be an archive of one update file for this board.
inline constexpr uint64_t kLargestArchive =
    LargestDeflated(kLargestUpdateFile) + kZipOverheadAllowance;

}  // namespace net
