#pragma once

#include "platform/protocols/board_sensors.h"

namespace board {

// How fast the fan on this header turns, in RPM; 0 when none is plugged in.
int32_t FanSpeed(Sensor header);

}  // namespace board
