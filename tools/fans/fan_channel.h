#pragma once

#include "platform/protocols/fan_control.h"

namespace tools {

struct FanPoint {
  uint8_t temperature;
  uint8_t duty;
};

// One channel of the board's fan controller. Without a controller it does nothing.
class FanChannel {
 public:
  explicit FanChannel(uint8_t number);

  // Full speed.
  void SetFanFixedDuty() const;
  // The preset curves, which end at the full duty.
  void ProgramFanCurve(FanPoint start, FanPoint bend, uint8_t end_temperature) const;
  void ProgramFanCurveTwoPoint(FanPoint start, uint8_t end_temperature) const;
  // The manual curve. One that flattens after its middle point becomes a straight line.
  void ProgramFanCurveThreePoint(FanPoint lower, FanPoint middle, FanPoint upper) const;

 private:
  void WriteRange(FanPoint start, uint8_t end_temperature) const;
  void WriteFirstSegment(FanPoint start, FanPoint towards, uint8_t end_temperature) const;
  void WriteBend(uint8_t temperature, uint8_t slope_change) const;
  void ClearLaterBends() const;
  void Load() const;

  uint8_t Read(FanRegister which) const;
  void Write(FanRegister which, uint8_t value) const;

  const FanRegisterProtocol* controller_;
  uint8_t number_;
};

// Switches the header's pin between the two ways of driving a fan.
void SetFanHeaderMode(uint8_t pin, FanDrive drive);

}  // namespace tools
