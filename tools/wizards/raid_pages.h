#pragma once

#include <span>
#include <vector>

#include "tools/wizards/raid_driver.h"
#include "tools/wizards/wizard_frame.h"

namespace tools {

enum class StorageFunction { EasyBackup, SuperSpeed };

// What the RAID tab has been told. It lasts as long as the driver.
struct RaidChoices {
  RaidPortMode mode = RaidPortMode::Pcie;
  StorageFunction function = StorageFunction::EasyBackup;
  RaidLevel level = RaidLevel::Raid0;
};

// The pages of the RAID tab. The first ends in a reset, after which the wizard goes on with the
// second.
class RaidPages {
 public:
  RaidPages(WizardFrame& frame, RaidChoices& choices) : frame_(frame), choices_(choices) {}

  // Leaves the first page out when the controller already is in RAID mode.
  void ShowFirstPage();
  void ShowPortSelection();

 private:
  void ShowEnablePage();
  void ShowStorageConfiguration();
  void ShowFunctions();
  void ShowTypes();

  void EnableRaidMode();
  void CreateVolume();

  // The listed disks that a volume of the level could be made of.
  size_t CountEligiblePorts() const { return disks_.size(); }
  // All of them for RAID 0; for the others the first that the level needs, in port order.
  std::span<const RaidDisk> SelectPortsOfMode(RaidLevel level) const;

  WizardFrame& frame_;
  RaidChoices& choices_;
  // As the storage page last listed them.
  std::vector<RaidDisk> disks_;
};

}  // namespace tools
