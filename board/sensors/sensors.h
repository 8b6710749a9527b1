#pragma once

#include <array>

#include "platform/protocols/board_sensors.h"

namespace board {

// The hardware monitor chip and the voltage regulators. Each reading lies a small random step from
// the one before, and stays near its usual value. A singleton.
class Sensors {
 public:
  struct Channel {
    Sensor sensor;
    int32_t usual;
    int32_t step;
    int32_t reach;  // In steps.
  };

  void Install();

  // In the units of the sensor protocol; 0 for a sensor that the board does not have.
  int32_t ReadTemperature(Sensor sensor);
  int32_t ReadVoltage(Sensor sensor);
  int32_t ReadFanSpeed(Sensor sensor);

 private:
  static constexpr size_t kSensorCount = 12;

  int32_t Read(const Channel* channel);
  // -1, 0 or 1.
  int32_t RandomStep();

  std::array<int32_t, kSensorCount> steps_off_{};
  uint32_t noise_ = 1;
};

Sensors& BoardSensors();

}  // namespace board
