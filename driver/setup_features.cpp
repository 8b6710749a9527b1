#include "driver/setup_features.h"

#include "setup/favourites/tree_map.h"
#include "setup/front_page/front_page.h"
#include "setup/keyboard/soft_keyboard_host.h"
#include "setup/screens/features.h"
#include "setup/simple/simple_page.h"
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

namespace driver {
namespace {

void ConnectScreens(setup::Features& features) {
  features.show_front_page.Connect(setup::ShowFrontPage);
  features.show_simple_page.Connect(setup::ShowSimpleModePage);
  features.open_tree_map.Connect(setup::OpenTreeMap);
  features.add_favourite_rows.Connect(setup::BuildFavoritesPageRows);
}

void ConnectSoftKeyboard(setup::Features& features) {
  auto& host = Singleton<setup::SoftKeyboardHost>();
  features.on_setup_started.Connect([&host] { host.Attach(); });
  features.on_setup_ending.Connect([&host] { host.Release(); });
  features.on_screen_shown.Connect([&host](setup::Screen& screen) { host.OnScreenShown(screen); });
  features.toggle_soft_keyboard.Connect([&host] { host.ToggleSoftKeyboard(); });
  features.is_keyboard_at = [&host](gfx::Point point) { return host.SoftKeyboardHitTest(point); };
}

}  // namespace

void ConnectSetupFeatures() {
  setup::Features& features = setup::GetFeatures();
  ConnectScreens(features);
  ConnectSoftKeyboard(features);
  features.show_save_reset_popup.Connect(tools::OpenSaveResetPopup);
  features.show_last_modified.Connect(tools::OpenLastModifiedPopup);
  features.take_screenshot.Connect(tools::TakeScreenshot);
  features.open_update_utility.Connect(
      [] { tools::OpenUpdateUtility(tools::MakeInternetUpdate()); });
  features.on_settings_prepared.Connect([] {
    tools::LoadFanCalibration();
    setup::PrepareFavourites();
  });
  features.on_settings_replaced.Connect(tools::ProgramFansFromSettings);
  features.read_cpu_fan_curves.Connect(tools::ReadCpuFanCurves);
  features.open_fan_control.Connect(tools::OpenFanControlPage);
  features.add_slot_panels.Connect(tools::BuildVgaSlotInfo);
  features.open_tuning_wizard.Connect(tools::OpenTuningWizard);
  features.resume_raid_wizard.Connect(tools::ResumeRaidWizard);
  features.list_raid_volumes.Connect(tools::ListRaidVolumeLines);
}

}  // namespace driver
