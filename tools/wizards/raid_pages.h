#pragma once

#include <vector>

#include "tools/wizards/raid_driver.h"
#include "tools/wizards/wizard_frame.h"

namespace tools {

// The pages of the RAID tab. The first ends in a reset, after which the wizard goes on with the
// second. The choices last as long as the driver.
class RaidPages {
 public:
  explicit RaidPages(WizardFrame& frame) : frame_(frame) {}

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

  WizardFrame& frame_;
  // As the storage page last listed them.
  std::vector<RaidDisk> disks_;
};

}  // namespace tools
