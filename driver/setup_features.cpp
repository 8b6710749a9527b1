#include "driver/setup_features.h"

#include "setup/front_page/front_page.h"
#include "setup/screens/features.h"
#include "tools/change_log/change_log_popups.h"
#include "tools/fans/fan_curves.h"
#include "tools/fans/fan_page.h"
#include "tools/screenshots/screenshot.h"
#include "tools/slots/slot_panels.h"
#include "tools/update/update_utility.h"

namespace driver {

void ConnectSetupFeatures() {
  setup::Features& features = setup::GetFeatures();
  features.show_front_page.Connect(setup::ShowFrontPage);
  features.show_save_reset_popup.Connect(tools::OpenSaveResetPopup);
  features.show_last_modified.Connect(tools::OpenLastModifiedPopup);
  features.take_screenshot.Connect(tools::TakeScreenshot);
  features.open_update_utility.Connect([] { tools::EnterYvFlashUtility({}); });
  features.on_settings_prepared.Connect(tools::LoadFanCalibration);
  features.open_fan_control.Connect(tools::OpenFanControlPage);
  features.add_slot_panels.Connect(tools::BuildVgaSlotInfo);
}

}  // namespace driver
