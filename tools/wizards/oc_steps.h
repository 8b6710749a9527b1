#pragma once

#include "tools/wizards/wizard_frame.h"

namespace tools {

// The four steps of the OC tab. The choices last as long as the driver, and stay in the settings
// only once the user has finished.
class OcSteps {
 public:
  explicit OcSteps(WizardFrame& frame) : frame_(frame) {}

  void ShowOverview();

 private:
  void ShowScenarios();
  void ShowCoolers();
  void ShowEstimate();
  void Finish();

  WizardFrame& frame_;
};

}  // namespace tools
