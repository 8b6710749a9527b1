#include "driver/ports.h"

#include "engine/boot/boot_manager.h"
#include "engine/core/ports/port.h"
#include "engine/textui/engine_port.h"

namespace driver {

void ConnectPorts() {
  engine::ConnectPort<engine::TextUiPort>(Singleton<textui::EnginePort>());
  engine::ConnectPort<engine::BootManagerPort>(Singleton<boot::BootManager>());
}

}  // namespace driver
