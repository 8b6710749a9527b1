#include "driver/ports.h"

#include "engine/boot/boot_manager.h"
#include "engine/core/ports/port.h"
#include "engine/textui/engine_port.h"
#include "setup/entry/graphical_setup.h"
#include "tools/profiles/profile_page.h"

namespace driver {

void ConnectPorts() {
  engine::ConnectPort<engine::TextUiPort>(Singleton<textui::EnginePort>());
  engine::ConnectPort<engine::BootManagerPort>(Singleton<boot::BootManager>());
  engine::ConnectPort<engine::GraphicalSetupPort>(Singleton<setup::GraphicalSetup>());
  engine::ConnectPort<engine::BoardToolsPort>(Singleton<tools::ProfileService>());
}

}  // namespace driver
