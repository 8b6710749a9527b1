#include "driver/ports.h"

#include "platform/port.h"

namespace driver {

void ConnectPorts(DriverState::Ports& ports) {
  ConnectPort<engine::TextUiPort>(ports.text_ui);
  ConnectPort<engine::BootManagerPort>(ports.boot_manager);
  ConnectPort<engine::GraphicalSetupPort>(ports.graphical_setup);
  ConnectPort<engine::BoardToolsPort>(ports.board_tools);
  ConnectPort<ui::LoopHostPort>(ports.loop_host);
  ConnectPort<ui::ItemHostPort>(ports.item_host);
  ConnectPort<ui::PointerSourcePort>(ports.pointer_source);
  ConnectPort<setup::ToolPagesPort>(ports.tool_pages);
}

}  // namespace driver
