#include "driver/setup_features.h"

#include "setup/screens/features.h"
#include "tools/change_log/change_log_popups.h"

namespace driver {

void ConnectSetupFeatures() {
  setup::Features& features = setup::GetFeatures();
  features.show_save_reset_popup.Connect(tools::OpenSaveResetPopup);
  features.show_last_modified.Connect(tools::OpenLastModifiedPopup);
}

}  // namespace driver
