#pragma once

#include <cstdint>
#include <optional>

#include "platform/bytes.h"
#include "platform/device_path.h"
#include "platform/protocols/legacy_bios.h"
#include "platform/result.h"
#include "platform/text.h"

// The value of a `Boot####` or a `Driver####`.
struct LoadOption {
  static constexpr uint32_t kActive = 0x1;
  static constexpr uint32_t kHidden = 0x8;

  // Fails unless the description is terminated and a whole device path lies inside the value.
  static Result<LoadOption> Parse(Bytes value);
  ByteVector Serialize() const;

  bool IsActive() const { return attributes & kActive; }
  bool IsHidden() const { return attributes & kHidden; }

  // A legacy option stands for a group of BBS devices of one type.
  bool IsLegacy() const { return IsLegacyPath(path); }
  BbsDeviceType legacy_type() const;
  static bool IsLegacyPath(const DevicePath& path);

  uint32_t attributes = kActive;
  Text description;
  DevicePath path;
  // For a legacy option, the first device of its group.
  std::optional<DevicePath> second_path;
  ByteVector optional_data;
};

inline constexpr TextView kBootOptionPrefix = u"Boot";
inline constexpr TextView kDriverOptionPrefix = u"Driver";
inline constexpr TextView kKeyOptionPrefix = u"Key";

// The file that a volume boots when no other is named.
inline constexpr TextView kDefaultBootFile = u"\\EFI\\BOOT\\BOOTX64.EFI";

// "Boot" and 10 give "Boot000A".
Text OptionVariableName(TextView prefix, uint16_t number);
// The reverse, in either case; empty for any other name.
std::optional<uint16_t> OptionNumberOf(TextView prefix, TextView name);
