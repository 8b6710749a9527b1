#include "board/sensors/fans.h"

namespace board {
namespace {

struct Fan {
  Sensor header;
  int32_t speed;
};

constexpr Fan kFans[] = {{Sensor::CpuFan, 1180},
                         {Sensor::ChassisFan1, 840},
                         {Sensor::ChassisFan2, 760},
                         {Sensor::PumpFan, 2650}};

}  // namespace

int32_t FanSpeed(Sensor header) {
  for (const Fan& fan : kFans) {
    if (fan.header == header) return fan.speed;
  }
  return 0;
}

}  // namespace board
