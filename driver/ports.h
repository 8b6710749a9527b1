#pragma once

namespace driver {

// Connects each layer to the higher ones that it calls.
void ConnectPorts();

}  // namespace driver
