#pragma once

#include "board/boot/board_variables.h"
#include "platform/protocols/raid_form.h"
#include "platform/status.h"

namespace board {

struct RaidPortDisk {
  const char16_t* model;
  const char16_t* serial;
  uint32_t gigabytes;
  const char16_t* interface;
};

// The disks on the RAID controller. They hold no data, and nothing boots from them.
inline constexpr RaidPortDisk kRaidDisks[kRaidPortCount] = {
    {u"Vellum HD2000", u"VH41A207", 1863, raid_string::kSata},
    {u"Vellum HD2000", u"VH41A352", 1863, raid_string::kSata},
    {u"Vellum HD2000", u"VH41B018", 1863, raid_string::kSata},
    {u"Vellum HD1000", u"VH27C940", 931, raid_string::kSata},
    {u"Vellum NV500", u"VN08E114", 465, raid_string::kPcie},
    {u"Vellum NV500", u"VN08E163", 465, raid_string::kPcie},
};

// Which disks make up which volumes. A variable stands in for the records on the disks.
struct RaidArray {
  static constexpr const char16_t* kName = u"RaidArray";
  static constexpr Guid kGuid = kPrivateGuid;

  struct Volume {
    uint32_t Gigabytes() const;

    RaidLevel level;
    RaidBitmap members;  // None: there is no such volume.
  };

  static RaidArray Read();

  RaidBitmap FreeDisks() const;
  RaidBitmap ExistingVolumes() const;

  // Both store the change at once. The members must be free, and as many as the level takes.
  Status Create(const Volume& volume);
  Status Delete(size_t index);

  Volume volumes[kRaidVolumeCount];
};

}  // namespace board
