#pragma once

#include <array>

#include "platform/event.h"
#include "platform/protocols/board_sensors.h"
#include "platform/protocols/fan_control.h"

namespace board {

// The fan controller, the fans on it and their driver. A channel that setup has programmed follows
// its registers; until then it follows the curve that setup publishes for it. A singleton.
class FanController {
 public:
  void Install();

  // In RPM at this processor temperature; 0 when no fan is plugged in.
  int32_t FanSpeed(Sensor header, int degrees) const;

 private:
  static constexpr size_t kBankCount = 3;
  static constexpr size_t kBankSize = 256;

  Status Read(uint8_t bank, uint8_t index, uint8_t* value);
  Status Write(uint8_t bank, uint8_t index, uint8_t value);

  int Register(FanRegister which, uint8_t channel) const;
  int ProgrammedDuty(uint8_t channel, int degrees) const;

  std::array<std::array<uint8_t, kBankSize>, kBankCount> banks_{};
  FanRegisterProtocol protocol_{};
  Event on_optimisation_request_;
};

FanController& Fans();

}  // namespace board
