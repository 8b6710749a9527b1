#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/protocols/legacy_bios.h"

// One group of `LegacyDevOrder`: the devices of one type, in the order in which they are tried.
struct LegacyGroup {
  // From the start of a group to its first entry.
  static constexpr size_t kHeaderSize = 6;
  // The low byte of an entry is a BBS index; any bit of the high byte disables the device.
  static constexpr uint16_t kDisabled = 0xFF00;

  static constexpr bool IsEnabled(uint16_t entry) { return !(entry & kDisabled); }
  static constexpr uint8_t IndexOf(uint16_t entry) { return entry & ~kDisabled; }

  // Empty unless the group has an even length of at least 2 and lies inside the image.
  static std::optional<LegacyGroup> Read(Bytes image, size_t offset);

  size_t size() const { return kHeaderSize + entries.size() * sizeof(uint16_t); }
  bool IsOfType(BbsDeviceType wanted) const { return type == static_cast<uint32_t>(wanted); }
  bool HasEnabled(uint8_t index) const;
  // Enabled or not.
  bool Has(uint8_t index) const;

  // Returns the offset that the group got.
  size_t AppendTo(ByteVector& image) const;
  // Over the entries of the group that was read from `image`; their number must be the same.
  void WriteBack(MutableBytes image) const;

  uint32_t type = 0;
  std::vector<uint16_t> entries;
  size_t offset = 0;  // Where it was read from.
};

struct LegacyDevOrder {
  // Stops at the first invalid group.
  static LegacyDevOrder Parse(Bytes image);

  std::vector<LegacyGroup> groups;
  bool damaged = false;
};
