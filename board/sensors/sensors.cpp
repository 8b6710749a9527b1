#include "board/sensors/sensors.h"

#include <algorithm>

#include "board/fans/fan_controller.h"
#include "platform/entry.h"
#include "platform/protocols/voltage_rail.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

using Channel = Sensors::Channel;

constexpr Channel kTemperatures[] = {{Sensor::CpuTemperature, 415, 5, 6},
                                     {Sensor::BoardTemperature, 315, 2, 4}};
constexpr Channel kVoltages[] = {{Sensor::CoreVoltage, 1232, 8, 3},
                                 {Sensor::Rail3V3, 3328, 16, 1},
                                 {Sensor::Rail5V, 5040, 20, 1},
                                 {Sensor::Rail12V, 12096, 48, 1}};

constexpr int32_t kTenthsPerDegree = 10;

// A fan's step is this part of its speed.
constexpr int32_t kFanStepsPerSpeed = 250;
constexpr int32_t kFanReach = 3;

const Channel* Find(std::span<const Channel> channels, Sensor sensor) {
  const auto found = std::find_if(channels.begin(), channels.end(),
                                  [sensor](const Channel& each) { return each.sensor == sensor; });
  return found == channels.end() ? nullptr : &*found;
}

constexpr SensorProtocol kMonitorChip{PROTOCOL_FUNCTION(Sensors::ReadTemperature),
                                      PROTOCOL_FUNCTION(Sensors::ReadVoltage),
                                      PROTOCOL_FUNCTION(Sensors::ReadFanSpeed)};

Status EFIAPI GetCoreVoltage(uint64_t* millivolts) {
  *millivolts = BoardSensors().ReadVoltage(Sensor::CoreVoltage);
  return Status::Success;
}

template <uint64_t kMillivolts>
Status EFIAPI GetSteadyVoltage(uint64_t* millivolts) {
  *millivolts = kMillivolts;
  return Status::Success;
}

struct Regulator {
  const Guid& rail;
  VoltageRailProtocol protocol;
};

constexpr Regulator kRegulators[] = {{voltage_rail::kCore, {GetCoreVoltage}},
                                     {voltage_rail::kSoc, {GetSteadyVoltage<1025>}},
                                     {voltage_rail::kDram, {GetSteadyVoltage<1200>}},
                                     {voltage_rail::kPll, {GetSteadyVoltage<1800>}},
                                     {voltage_rail::kChipset, {GetSteadyVoltage<1050>}}};

}  // namespace

void Sensors::Install() {
  InstallFixedProtocol(kMonitorChip);
  efi::Handle handle = nullptr;
  for (const Regulator& regulator : kRegulators) {
    InstallFixedProtocol(handle, regulator.rail, &regulator.protocol);
  }
}

int32_t Sensors::ReadTemperature(Sensor sensor) { return Read(Find(kTemperatures, sensor)); }

int32_t Sensors::ReadVoltage(Sensor sensor) { return Read(Find(kVoltages, sensor)); }

int32_t Sensors::ReadFanSpeed(Sensor sensor) {
  const int degrees = ReadTemperature(Sensor::CpuTemperature) / kTenthsPerDegree;
  const int32_t speed = Fans().FanSpeed(sensor, degrees);
  const Channel fan{sensor, speed, speed / kFanStepsPerSpeed, kFanReach};
  return speed ? Read(&fan) : 0;
}

int32_t Sensors::Read(const Channel* channel) {
  if (!channel) return 0;
  // The sensors' codes are the even numbers from the first on.
  const size_t index =
      (static_cast<size_t>(channel->sensor) - static_cast<size_t>(Sensor::CpuTemperature)) / 2;
  int32_t& off = steps_off_[index];
  off = std::clamp(off + RandomStep(), -channel->reach, channel->reach);
  return channel->usual + off * channel->step;
}

int32_t Sensors::RandomStep() {
  // A xorshift generator.
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return static_cast<int32_t>(noise_ % 3) - 1;
}

Sensors& BoardSensors() { return Singleton<Sensors>(); }

}  // namespace board
