#pragma once

#include "setup/screens/tool_pages_port.h"

namespace tools {

// The tools as the setup screens see them. Each member is the tool's own function of that name.
class ToolPages : public setup::ToolPagesPort {
 public:
  void OpenFanControlPage() override;
  void OpenTuningWizard() override;
  void ResumeRaidWizard() override;
  void OpenUpdateUtility() override;
  void TakeScreenshot() override;
  void OpenSaveResetPopup() override;
  void OpenLastModifiedPopup() override;
  bool LoadFanCalibration() override;
  void ProgramFansFromSettings() override;
  void BuildVgaSlotInfo(setup::PageNode& rows) override;
  void ListRaidVolumeLines(std::vector<setup::RaidVolumeLine>& lines) override;
  void ReadCpuFanCurves(gfx::Point plot_size, ui::CurveRecord& curves) override;
};

}  // namespace tools
