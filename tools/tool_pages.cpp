#include "tools/tool_pages.h"

#include "tools/change_log/change_log_popups.h"
#include "tools/fans/fan_curves.h"
#include "tools/fans/fan_page.h"
#include "tools/fans/fan_plot.h"
#include "tools/screenshots/screenshot.h"
#include "tools/slots/slot_panels.h"
#include "tools/update/internet/internet_update.h"
#include "tools/update/update_utility.h"
#include "tools/wizards/raid_driver.h"
#include "tools/wizards/tuning_wizard.h"

namespace tools {

void ToolPages::OpenFanControlPage() { tools::OpenFanControlPage(); }
void ToolPages::OpenTuningWizard() { tools::OpenTuningWizard(); }
void ToolPages::ResumeRaidWizard() { tools::ResumeRaidWizard(); }
void ToolPages::OpenUpdateUtility() { tools::OpenUpdateUtility(MakeInternetUpdate()); }
void ToolPages::TakeScreenshot() { tools::TakeScreenshot(); }
void ToolPages::OpenSaveResetPopup() { tools::OpenSaveResetPopup(); }
void ToolPages::OpenLastModifiedPopup() { tools::OpenLastModifiedPopup(); }
bool ToolPages::LoadFanCalibration() { return tools::LoadFanCalibration(); }
void ToolPages::ProgramFansFromSettings() { tools::ProgramFansFromSettings(); }
void ToolPages::BuildVgaSlotInfo(setup::PageNode& rows) { tools::BuildVgaSlotInfo(rows); }

void ToolPages::ListRaidVolumeLines(std::vector<setup::RaidVolumeLine>& lines) {
  tools::ListRaidVolumeLines(lines);
}

void ToolPages::ReadCpuFanCurves(gfx::Point plot_size, ui::CurveRecord& curves) {
  tools::ReadCpuFanCurves(plot_size, curves);
}

}  // namespace tools
