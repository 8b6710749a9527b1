#include "board/board.h"

#include "board/boot/boot_options.h"
#include "board/boot/fast_boot.h"
#include "board/boot/legacy_bios.h"
#include "board/boot/security_devices.h"
#include "board/chipset/config_window.h"
#include "board/chipset/debug_port.h"
#include "board/chipset/graphics_slots.h"
#include "board/chipset/legacy_region.h"
#include "board/chipset/processor_identity.h"
#include "board/chipset/registers.h"
#include "board/console/console_control.h"
#include "board/console/console_font.h"
#include "board/console/display_modes.h"
#include "board/console/keyboard.h"
#include "board/console/pointer_device.h"
#include "board/console/soft_keyboard.h"
#include "board/console/text_mode.h"
#include "board/devices.h"
#include "board/drives/ailing_driver.h"
#include "board/drives/drive_security.h"
#include "board/fans/fan_controller.h"
#include "board/flash/update_boot.h"
#include "board/flash/update_support.h"
#include "board/forms/factory_settings.h"
#include "board/forms/setup_forms.h"
#include "board/forms/stock_store_name.h"
#include "board/images/image_resource.h"
#include "board/network/pppoe_data_path.h"
#include "board/raid/raid_forms.h"
#include "board/sensors/memory.h"
#include "board/sensors/memory_profiles.h"
#include "board/sensors/processor_data.h"
#include "board/sensors/sensors.h"
#include "board/tuning/tuning_driver.h"
#include "platform/debug_console.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

void FindBootDevices() {
  std::vector<LoadOption> found = FindBootableVolumes();
  for (LoadOption& option : CompatibilityModule().Install()) found.push_back(std::move(option));
  UpdateBootOptions(std::move(found));
  Singleton<FastBoot>().Install();
}

}  // namespace

void InstallStandIns() {
  ChipsetRegisters().Install();
  Singleton<DebugPort>().Install();
  UpperMemory().Install();
  InstallProcessorIdentity();
  InstallConfigWindow();
  FittedMemory().Install();
  Singleton<ProcessorData>().Install();
  InstallMemoryProfiles();
  BoardSensors().Install();
  Fans().Install();
  InstallSecurityDevices();
  Ailing().Install();
  Singleton<DisplayModes>().Install();
  Singleton<PointerDevice>().Install();
  Singleton<PppoeDataPath>().Install();
  OnScreenKeyboard().Install();
  InstallConsoleFont();
  InstallOrGoWithout(InstallImageResource());
  InstallUpdateSupport();
  InstallFactorySettings();
  InstallOrGoWithout(BoardForms().Install());
  InstallTuningDriver();
  InstallOrGoWithout(Singleton<RaidForms>().Install());
}

void RunPost() {
  IgnoreStatus(BootServices().SetWatchdogTimer(0, 0, 0, nullptr),
               "switching the watchdog off fails only where there is none");
  Singleton<StockStoreName>().Install();
  ConnectDevices();
  GraphicsCards().Install();
  Singleton<DriveSecurity>().Install();
  ConnectConsoles();
  LimitTextMode();
  KeyboardDevice().Install();
  Singleton<ConsoleControl>().Install();
  // Only now, since the sign-on may have unlocked a drive.
  FindBootDevices();
  BeginUpdateBootIfAsked();
  WriteDebugLine(u"post done");
}

Status RunBootManager() {
  const auto* services = LocateProtocol<BootScreenServicesProtocol>();
  return services ? services->RunBootFlow() : Status::NotFound;
}

}  // namespace board
