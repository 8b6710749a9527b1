#include "board/board.h"

#include "board/chipset/debug_port.h"
#include "board/chipset/registers.h"
#include "board/console/console_control.h"
#include "board/console/console_font.h"
#include "board/console/display_modes.h"
#include "board/console/keyboard.h"
#include "board/console/tablet.h"
#include "board/devices.h"
#include "board/forms/factory_settings.h"
#include "board/forms/setup_forms.h"
#include "board/images/image_resource.h"
#include "platform/debug_console.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {

void InstallStandIns() {
  Singleton<Registers>().Install();
  Singleton<DebugPort>().Install();
  Singleton<DisplayModes>().Install();
  Singleton<Tablet>().Install();
  InstallConsoleFont();
  InstallImageResource();
  InstallFactorySettings();
  Singleton<SetupForms>().Install();
}

void RunPost() {
  BootServices().SetWatchdogTimer(0, 0, 0, nullptr);
  ConnectDevices();
  ConnectConsoles();
  Singleton<Keyboard>().Install();
  Singleton<ConsoleControl>().Install();
  WriteDebugLine(u"post done");
}

Status RunBootManager() {
  const auto* services = LocateProtocol<BootScreenServicesProtocol>();
  return services ? services->RunBootFlow() : Status::NotFound;
}

}  // namespace board
