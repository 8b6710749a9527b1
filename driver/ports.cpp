#include "driver/ports.h"

#include "engine/core/ports/port.h"

namespace driver {

void ConnectPorts(DriverState::Ports& ports) {
  engine::ConnectPort<engine::TextUiPort>(ports.text_ui);
  engine::ConnectPort<engine::BootManagerPort>(ports.boot_manager);
  engine::ConnectPort<engine::GraphicalSetupPort>(ports.graphical_setup);
  engine::ConnectPort<engine::BoardToolsPort>(ports.board_tools);
}

}  // namespace driver
