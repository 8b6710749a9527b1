#include "board/fans/fan_controller.h"

#include <algorithm>

#include "board/chipset/registers.h"
#include "platform/entry.h"
#include "platform/rescale.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables.h"
#include "platform/variables/fan_calibration.h"
#include "platform/variables/fan_settings.h"

namespace board {
namespace {

using namespace fan_register;

struct Fan {
  Sensor header;
  FanType type;
  uint8_t channel;
  int top_speed;
  ByFanDrive<uint8_t> lowest_percent;  // Below this it stalls.
};

constexpr Fan kFans[kFanChannelCount] = {
    {Sensor::CpuFan, FanType::Cpu, 1, 1950, {.dc = 28, .pwm = 20}},
    {Sensor::ChassisFan1, FanType::Chassis1, 2, 1400, {.dc = 35, .pwm = 24}},
    {Sensor::ChassisFan2, FanType::Chassis2, 3, 1700, {.dc = 32, .pwm = 22}},
};

constexpr DetectedFans kDetectedFans{.chassis1 = DetectedFan::Pwm, .pump = DetectedFan::Pwm};
constexpr int32_t kPumpSpeed = 2650;
constexpr int kPowerOnDuty = 153;

const FanCurveRecord* PublishedRecord(FanType type) {
  const auto* table = LocateProtocol<FanCurveTable>();
  return table ? &table->slot[FanCurveTable::SlotOf(type)] : nullptr;
}

int PublishedDuty(FanType type, uint32_t degrees) {
  const FanCurveRecord* record = PublishedRecord(type);
  if (!record) return kPowerOnDuty;
  const FanCurve& curve = record->CurveOf(record->profile);
  size_t i = record->profile == FanCurveProfile::Manual ? FanCurve::kLower : 0;
  if (degrees <= curve.temperature[i]) return curve.duty[i];
  for (; i + 1 < FanCurve::kPoints; ++i) {
    if (degrees > curve.temperature[i + 1]) continue;
    return curve.duty[i] + Rescale(degrees - curve.temperature[i],
                                   curve.temperature[i + 1] - curve.temperature[i],
                                   curve.duty[i + 1] - curve.duty[i]);
  }
  return kFullDuty;
}

// Finds the lowest duty at which each fan still turns, the way that it is driven now.
void Calibrate() {
  FanCalibrationData data{};
  FanCalibrationFlags flags{};
  for (size_t i = 0; i < std::size(kFans); ++i) {
    const FanCurveRecord* record = PublishedRecord(kFans[i].type);
    const bool pwm = record && record->drive == FanDrive::Pwm;
    data.minimum_percent[i] = pwm ? kFans[i].lowest_percent.pwm : kFans[i].lowest_percent.dc;
    flags.drive[i] = pwm ? CalibratedDrive::Pwm : CalibratedDrive::Dc;
  }
  WriteVariableIfPossible(IdOf<FanCalibrationData>(), kStoredBootVariable, AsBytes(data));
  WriteVariableIfPossible(IdOf<FanCalibrationFlags>(), kStoredBootVariable, AsBytes(flags));
}

}  // namespace

void FanController::Install() {
  protocol_ = {.Read = PROTOCOL_FUNCTION(FanController::Read),
               .Write = PROTOCOL_FUNCTION(FanController::Write)};
  InstallFixedProtocol(protocol_);
  for (const uint64_t address : {kFanPinOutputEnable, kFanPinSelectsDc}) {
    ChipsetRegisters().MapStorage(RegisterSpace::Memory, address, sizeof(uint32_t));
  }
  WriteVariableIfPossible(IdOf<DetectedFans>(), kVolatileBootVariable, AsBytes(kDetectedFans));
  if (Result<Event> event = Event::OnProtocol(kFanOptimisationRequestGuid, Calibrate)) {
    on_optimisation_request_ = std::move(*event);
  }
}

int32_t FanController::FanSpeed(Sensor header, int degrees) const {
  for (const Fan& fan : kFans) {
    if (fan.header != header) continue;
    const int duty = Register(kControl, fan.channel) & kOn ? ProgrammedDuty(fan.channel, degrees)
                                                           : PublishedDuty(fan.type, degrees);
    return Rescale(duty, kFullDuty, fan.top_speed);
  }
  return header == Sensor::PumpFan ? kPumpSpeed : 0;
}

Status FanController::Read(uint8_t bank, uint8_t index, uint8_t* value) {
  if (bank >= kBankCount) return Status::InvalidParameter;
  *value = banks_[bank][index];
  return Status::Success;
}

Status FanController::Write(uint8_t bank, uint8_t index, uint8_t value) {
  if (bank >= kBankCount) return Status::InvalidParameter;
  banks_[bank][index] = value;
  return Status::Success;
}

int FanController::Register(FanRegister which, uint8_t channel) const {
  return banks_[which.bank][which.IndexOf(channel)];
}

int FanController::ProgrammedDuty(uint8_t channel, int degrees) const {
  const int reached = std::min(degrees, Register(kEndTemperature, channel));
  const auto degrees_past = [&](FanRegister mark) {
    return std::max(reached - Register(mark, channel), 0);
  };
  const int slope = Register(kSlope, channel) & kSlopeMask;
  int rise = slope * degrees_past(kStartTemperature);
  if (const int change = Register(kBendSlopeChange, channel); change & kOn) {
    const int later_slope = (slope + change) & kSlopeMask;
    rise += (later_slope - slope) * degrees_past(kBendTemperature);
  }
  return std::clamp<int>(Register(kStartDuty, channel) + rise / kSlopeUnitsPerStep, 0, kFullDuty);
}

FanController& Fans() { return Singleton<FanController>(); }

}  // namespace board
