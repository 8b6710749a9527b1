#pragma once

namespace tools {

// On its OC tab, unless this boot resumed the RAID wizard. The RAID tab is there when the platform
// has a RAID driver.
void OpenTuningWizard();

// On the RAID tab, after the reset that enabled RAID mode.
void ResumeRaidWizard();

}  // namespace tools
