#include "driver/ports.h"

#include "engine/core/ports/port.h"

namespace driver {

void ConnectPorts() {}

}  // namespace driver
