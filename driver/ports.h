#pragma once

#include "driver/driver_state.h"

namespace driver {

// Connects each layer to the higher ones that it calls: every port, once.
void ConnectPorts(DriverState::Ports& ports);

}  // namespace driver
