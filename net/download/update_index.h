#pragma once

#include "platform/text.h"

namespace net {

// One firmware image on the update server.
struct IndexRecord {
  Text name;
  uint64_t version = 0;
  uint16_t year = 0;  // Since 2000.
  uint8_t month = 0;
  uint8_t day = 0;
  Text folder;  // The folder, with the server's own separators and none at the end.
};

struct UpdateIndex {
  static constexpr uint64_t kVersionOfEmptyIndex = 315;

  // The earliest group with the highest version, but with the date of the first group.
  IndexRecord newest{.version = kVersionOfEmptyIndex};
  size_t group_count = 0;
};

inline constexpr size_t kMostIndexGroups = 20;

// No index that is longer can be one that this board reads: it holds at most twenty groups of three
// lines, and the longest line, a path of 127 characters (the most that a request can ask for) with
// its tag, blanks and line end, fits in 256 bytes with room to spare. That is 15,360 bytes, and it
// is doubled for text between and after the groups: 30,720.
inline constexpr uint64_t kLongestIndexLine = 256;
inline constexpr uint64_t kLargestIndex = 2 * kMostIndexGroups * 3 * kLongestIndexLine;

// Reads the first twenty groups of <version>, <release-date> and <path> lines. A group counts only
// when it has all three, and its path names a file.
UpdateIndex ReadUpdateIndex(std::string_view text);

}  // namespace net
