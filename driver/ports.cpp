#include "driver/ports.h"

#include "engine/boot/boot_manager.h"
#include "engine/core/ports/port.h"
#include "engine/textui/engine_port.h"
#include "platform/singleton.h"
#include "setup/entry/graphical_setup.h"
#include "tools/profiles/profile_page.h"

namespace driver {
namespace {

// How the layers above the engine answer its ports. They hold no state of their own; they are
// made together, once, so that they outlive the engine.
struct PortImplementations {
  textui::EnginePort text_ui;
  boot::BootManager boot_manager;
  setup::GraphicalSetup graphical_setup;
  tools::ProfileService board_tools;
};

}  // namespace

void ConnectPorts() {
  PortImplementations& ports = Singleton<PortImplementations>();
  engine::ConnectPort<engine::TextUiPort>(ports.text_ui);
  engine::ConnectPort<engine::BootManagerPort>(ports.boot_manager);
  engine::ConnectPort<engine::GraphicalSetupPort>(ports.graphical_setup);
  engine::ConnectPort<engine::BoardToolsPort>(ports.board_tools);
}

}  // namespace driver
