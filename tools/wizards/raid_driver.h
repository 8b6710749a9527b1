#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/efi/hii.h"
#include "platform/efi/ifr.h"
#include "platform/protocols/raid_form.h"
#include "platform/result.h"
#include "platform/text.h"
#include "setup/screens/tool_pages_port.h"

namespace tools {

enum class RaidPortMode { Pcie, Sata };

struct RaidDisk {
  size_t port;
  RaidPortMode kind;
  Text description;  // Two lines.
};

struct RaidVolume {
  size_t index;
  Text name;
  Text level;
  Text size;
  Text status;
  std::vector<RaidDisk> members;
};

// The platform's RAID storage driver, worked as a user would work its form: by writing into the
// cached copy of its store and calling it back. A disk with an unknown interface is in no list.
class RaidDriver {
 public:
  // A driver may be present and yet have no form, while the controller is not in RAID mode.
  static bool IsPresent();
  // Fails without the driver, or when its store is not cached.
  static Result<RaidDriver> Connect();

  // What its form is called in the advanced frame.
  Text FormTitle() const;

  // The disks that are in no volume, in port order.
  std::vector<RaidDisk> ListAvailableDisks(RaidPortMode mode) const;
  std::vector<RaidVolume> ListVolumes() const;
  bool HasVolumes() const;

  // Erases the disks. No other disk is handed to the driver, and none at all when it offers too few
  // of these for the level. Fails unless a new volume appears.
  Result<RaidVolume> CreateVolume(RaidLevel level, std::span<const RaidDisk> disks) const;

 private:
  RaidDriver(const efi::HiiConfigAccessProtocol& access, efi::HiiHandle package)
      : access_(&access), package_(package) {}

  std::optional<RaidDisk> DescribeDisk(uint16_t first_question, size_t port) const;
  RaidVolume DescribeVolume(size_t index) const;
  void SetPortsAsMembers(RaidBitmap ports) const;

  void Press(uint16_t question) const;
  void Change(uint16_t question, size_t offset, uint8_t value) const;
  void Call(efi::BrowserAction action, uint16_t question, efi::IfrType type, uint8_t value) const;
  Text ReadString(StringId id) const;

  const efi::HiiConfigAccessProtocol* access_;
  efi::HiiHandle package_;  // Null when the driver has no strings.
};

// Appends a line for each volume; none without the driver, as outside RAID mode.
void ListRaidVolumeLines(std::vector<setup::RaidVolumeLine>& lines);

}  // namespace tools
