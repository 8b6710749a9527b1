// The popups of the RAID wizard. Each returns once it has been closed.
#pragma once

#include <span>

#include "setup/tree/page_node.h"
#include "tools/wizards/raid_driver.h"

namespace tools {

enum class DiskMark { None, Check };

// Replaces the children of `list` by a line for each disk, two abreast. Checked lines, those of the
// storage page, take the focus.
void BuildRaidDiskList(setup::PageNode& list, std::span<const RaidDisk> disks,
                       DiskMark mark = DiskMark::None);

// True for Yes; false for Cancel and Esc.
bool ConfirmRaidCreation(StringId warning, std::span<const RaidDisk> disks);

void ShowRaidResult(const RaidVolume& volume);

void ShowRaidVolumes(const RaidDriver& driver);

}  // namespace tools
