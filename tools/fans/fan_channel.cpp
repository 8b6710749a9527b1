/*
 * Translates fan curves, given as points of temperature and duty, into the registers of one
 * controller channel. A curve becomes a start point, a first slope and at most one bend, which
 * holds the change of slope and not the new slope. The curve methods write these parts first and
 * call Load afterwards. Register access goes through Read and Write, which cope with a controller
 * that is absent.
 */
#include "tools/fans/fan_channel.h"

#include <algorithm>

#include "platform/hardware.h"
#include "platform/services.h"

namespace tools {
namespace {

using namespace fan_register;

// What is steeper than the register can hold gets the steepest slope. So does a falling segment,
// which only a damaged curve has.
uint8_t SlopeCode(FanPoint from, FanPoint to) {
  const int degrees = to.temperature - from.temperature;
  const int rise = to.duty - from.duty;
  if (degrees <= 0 || rise < 0) return kSlopeMask;
  // Multiplies before dividing to keep the fraction. A rise of 60 over 20 degrees gives 3 *
  // kSlopeUnitsPerStep, capped at the mask. Equal temperatures have returned above, so there is no
  // division by zero.
  return std::min<int>(rise * kSlopeUnitsPerStep / degrees, kSlopeMask);
}

void SetPinBit(uint64_t address, uint8_t pin, bool set) {
  // The register is shared by other pins, so their bits are read and written back.
  const uint32_t others = Hardware::ReadMemory<uint32_t>(address) & ~(1u << pin);
  Hardware::WriteMemory<uint32_t>(address, others | uint32_t{set} << pin);
}

}  // namespace

FanChannel::FanChannel(uint8_t number)
    : controller_(LocateProtocol<FanRegisterProtocol>()), number_(number) {}

void FanChannel::SetFanFixedDuty() const {
  Write(kControl, kOn);
  Write(kStartDuty, kFullDuty);
  Write(kBendSlopeChange, 0);
  ClearLaterBends();
}

void FanChannel::ProgramFanCurve(FanPoint start, FanPoint bend, uint8_t end_temperature) const {
  // Takes the old bend out before the first segment changes under it.
  Write(kBendSlopeChange, 0);
  WriteFirstSegment(start, bend, end_temperature);
  // With slope codes 10 before the bend and 26 after it, the change written is 16.
  WriteBend(bend.temperature,
            SlopeCode(bend, {end_temperature, kFullDuty}) - SlopeCode(start, bend));
  ClearLaterBends();
  Load();
}

void FanChannel::ProgramFanCurveTwoPoint(FanPoint start, uint8_t end_temperature) const {
  WriteFirstSegment(start, {end_temperature, kFullDuty}, end_temperature);
  Write(kBendSlopeChange, 0);
  ClearLaterBends();
  Load();
}

void FanChannel::ProgramFanCurveThreePoint(FanPoint lower, FanPoint middle, FanPoint upper) const {
  uint8_t first = SlopeCode(lower, middle);
  uint8_t second = SlopeCode(middle, upper);
  // From (40, 60) over (50, 160) to (70, 180) the duty rises by 10 and then by 1 a degree. The
  // straight line rises by 120 / 30 = 4, and the change at the bend becomes 0.
  if (first > second && upper.temperature > lower.temperature) {
    first = second = SlopeCode(lower, upper);
  }
  Write(kBendSlopeChange, 0);
  WriteRange(lower, upper.temperature);
  // Replaces only the slope bits and keeps the rest of the register.
  Write(kSlope, (Read(kSlope) & ~kSlopeMask) | first);
  WriteBend(middle.temperature, second - first);
  ClearLaterBends();
  Load();
  Write(kControl, kOn);
}

void FanChannel::WriteRange(FanPoint start, uint8_t end_temperature) const {
  Write(kStartTemperature, start.temperature);
  Write(kEndTemperature, end_temperature);
  Write(kStartDuty, start.duty);
}

void FanChannel::WriteFirstSegment(FanPoint start, FanPoint towards,
                                   uint8_t end_temperature) const {
  Write(kControl, kOn);
  WriteRange(start, end_temperature);
  Write(kSlope, SlopeCode(start, towards));
  Write(kSlopeOptions, 0);
}

void FanChannel::WriteBend(uint8_t temperature, uint8_t slope_change) const {
  Write(kBendTemperature, temperature);
  Write(kBendOptions, 0);
  // Written last, since its on bit puts the bend to use and the temperature should be there by
  // then.
  Write(kBendSlopeChange, slope_change | kOn);
}

void FanChannel::ClearLaterBends() const {
  Write(kSecondBend, 0);
  Write(kThirdBend, 0);
}

void FanChannel::Load() const {
  Write(kEnable, Read(kEnable) | kOn);
  // Sets the load bit and clears it again, so the curve has to be complete in the registers before
  // this call.
  Write(kLoad, Read(kLoad) | kOn);
  Write(kLoad, Read(kLoad) & ~kOn);
}

uint8_t FanChannel::Read(FanRegister which) const {
  // Stays 0 when there is no controller.
  uint8_t value = 0;
  if (controller_) ReadIfPossible(controller_->Read(which.bank, which.IndexOf(number_), &value));
  return value;
}

void FanChannel::Write(FanRegister which, uint8_t value) const {
  if (controller_)
    IgnoreStatus(controller_->Write(which.bank, which.IndexOf(number_), value),
                 "a fan that refuses keeps its last setting");
}

void SetFanHeaderMode(uint8_t pin, FanDrive drive) {
  SetPinBit(kFanPinOutputEnable, pin, true);
  SetPinBit(kFanPinSelectsDc, pin, drive == FanDrive::Dc);
}

}  // namespace tools
