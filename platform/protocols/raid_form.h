// What the RAID wizard relies on in the setup form of the RAID storage driver.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/string_id.h"

// In the vendor node that begins the device path of the driver's Config Access handle.
inline constexpr Guid kRaidDriverGuid{"6AFD57F7-ED36-4BAD-9B8A-BA541520EF51"};
// Of its package list and its store.
inline constexpr Guid kRaidFormGuid{"D37BCD57-ABA1-44E6-A92C-898B158F2F59"};

inline constexpr size_t kRaidPortCount = 6;
inline constexpr size_t kRaidVolumeCount = 4;

// A bit for each port, or for each volume.
using RaidBitmap = uint8_t;
constexpr RaidBitmap RaidBit(size_t index) { return static_cast<RaidBitmap>(1u << index); }
constexpr size_t CountPorts(RaidBitmap ports) {
  size_t count = 0;
  for (size_t port = 0; port < kRaidPortCount; ++port) count += (ports & RaidBit(port)) != 0;
  return count;
}

enum class RaidLevel : uint8_t { Raid0 = 1, Raid1 = 2, Raid5 = 4, Raid10 = 8 };

constexpr size_t FewestDisksOf(RaidLevel level) {
  return level == RaidLevel::Raid10 ? 4 : level == RaidLevel::Raid5 ? 3 : 2;
}

struct RaidConfig {
  static constexpr const char16_t* kName = u"RstHiiConfig";
  static constexpr Guid kGuid = kRaidFormGuid;

  static constexpr uint8_t kLeftOut = 0;
  static constexpr uint8_t kTaken = 2;
  static constexpr uint8_t kStripKilobytes = 0x40;

  uint8_t reserved0[35];
  // The volume that is being put together.
  RaidLevel level;
  uint8_t reserved36[5];
  RaidBitmap offered_disks;
  uint8_t reserved42[3];
  uint8_t member[kRaidPortCount];
  uint8_t reserved51[17];
  uint8_t strip_kilobytes;
  uint8_t reserved69[25];

  RaidBitmap available_disks;
  uint8_t reserved95[7];
  RaidBitmap volume_members;  // Of the volume last selected.
  uint8_t reserved103[3];
  RaidBitmap volumes;
};

static_assert(offsetof(RaidConfig, level) == 35);
static_assert(offsetof(RaidConfig, offered_disks) == 41);
static_assert(offsetof(RaidConfig, member) == 45);
static_assert(offsetof(RaidConfig, strip_kilobytes) == 68);
static_assert(offsetof(RaidConfig, available_disks) == 94);
static_assert(offsetof(RaidConfig, volume_members) == 102);
static_assert(offsetof(RaidConfig, volumes) == 106);

namespace raid_question {

inline constexpr uint16_t kStartVolume = 0x8009;
inline constexpr uint16_t kLevel = 0x800A;
inline constexpr uint16_t kStripSize = 0x8012;
inline constexpr uint16_t kCreateVolume = 0x8124;

// The first of a series, with one question for each volume or port.
inline constexpr uint16_t kSelectVolume = 0x8011;
inline constexpr uint16_t kSelectDisk = 0x8019;
inline constexpr uint16_t kSelectMemberDisk = 0x8021;
inline constexpr uint16_t kTakeDisk = 0x8032;

constexpr uint16_t Nth(uint16_t first, size_t index) {
  constexpr size_t kStride = 0x100;
  return static_cast<uint16_t>(first + kStride * index);
}

}  // namespace raid_question

// The driver rewrites these when a volume or a disk is selected.
namespace raid_string {

inline constexpr StringId kVolumeName{186};
inline constexpr StringId kVolumeLevel{189};
inline constexpr StringId kVolumeSize{194};
inline constexpr StringId kVolumeStatus{197};
inline constexpr StringId kDiskModel{275};
inline constexpr StringId kDiskSerial{282};
inline constexpr StringId kDiskSize{285};
inline constexpr StringId kDiskInterface{294};

inline constexpr const char16_t* kSata = u"SATA";
inline constexpr const char16_t* kPcie = u"PCIe";

}  // namespace raid_string
