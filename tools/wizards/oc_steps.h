#pragma once

#include <optional>

#include "platform/protocols/tuning_estimate.h"
#include "platform/text.h"
#include "tools/wizards/wizard_frame.h"

namespace tools {

// What the OC tab has been told and has read. It lasts as long as the driver, and goes into the
// settings only once the user has finished.
struct OcChoices {
  struct Readings {
    Text frequency;
    Text ratio;
    Text base_clock;
    Text temperature;
    Text memory;
  };

  PcScenario scenario = PcScenario::NotChosen;
  Cooler cooler = Cooler::Box;
  std::optional<Readings> readings;  // Taken when the overview is first shown.
};

// The four steps of the OC tab.
class OcSteps {
 public:
  OcSteps(WizardFrame& frame, OcChoices& choices) : frame_(frame), choices_(choices) {}

  void ShowOverview();

 private:
  void ShowScenarios();
  void ShowCoolers();
  void ShowEstimate();
  void Finish();

  WizardFrame& frame_;
  OcChoices& choices_;
};

}  // namespace tools
