#pragma once

#include <vector>

#include "gfx/geometry.h"
#include "platform/port.h"
#include "platform/text.h"

namespace ui {
struct CurveRecord;
}

namespace setup {

class PageNode;

// A RAID volume as the dashboard lists it in place of the ports that it is made of.
struct RaidVolumeLine {
  Text name;
  Text details;  // Its level and size.
};

// What the setup screens need of the tools that they open without knowing them. Without the tools
// each member does nothing.
class ToolPagesPort {
 public:
  virtual ~ToolPagesPort() = default;

  virtual void OpenFanControlPage() {}
  virtual void OpenTuningWizard() {}
  // After the reset that the wizard asked for.
  virtual void ResumeRaidWizard() {}
  virtual void OpenUpdateUtility() {}
  virtual void TakeScreenshot() {}
  virtual void OpenSaveResetPopup() {}
  virtual void OpenLastModifiedPopup() {}

  // The settings have been read for the first time; false when there were none to read.
  virtual bool LoadFanCalibration() { return false; }
  // A discard or a load of defaults has replaced the cached settings.
  virtual void ProgramFansFromSettings() {}

  // Each time the page of graphics slots is opened, appends their panels to its list of rows.
  virtual void BuildVgaSlotInfo(PageNode& /*rows*/) {}
  // Appends the volumes of the RAID controller, when it runs in RAID mode.
  virtual void ListRaidVolumeLines(std::vector<RaidVolumeLine>& /*lines*/) {}
  // Reloads the fan records, and gives the processor fan's in the pixels of a plot of this size.
  virtual void ReadCpuFanCurves(gfx::Point /*plot_size*/, ui::CurveRecord& /*curves*/) {}
};

inline ToolPagesPort& ToolPages() { return PortOf<ToolPagesPort>(); }

}  // namespace setup
