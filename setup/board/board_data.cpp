#include "platform/protocols/board_sensors.h"
#include "platform/protocols/voltage_rail.h"
#include "platform/services.h"
#include "setup/board/board_info.h"
#include "setup/board/voltage_rails.h"

namespace setup {
namespace {

constexpr int32_t kTenths = 10;

int64_t ReadProcessor(uint32_t CpuDataProtocol::*field) {
  const auto* data = LocateProtocol<CpuDataProtocol>();
  return data ? data->*field : 0;
}

template <typename Reader>
int64_t ReadSensor(Reader SensorProtocol::*read, Sensor sensor) {
  const auto* sensors = LocateProtocol<SensorProtocol>();
  return sensors ? (sensors->*read)(sensor) : 0;
}

int64_t ReadTemperature(Sensor sensor) {
  return ReadSensor(&SensorProtocol::ReadTemperature, sensor) / kTenths;
}
int64_t ReadVoltage(Sensor sensor) { return ReadSensor(&SensorProtocol::ReadVoltage, sensor); }
int64_t ReadFanSpeed(Sensor sensor) { return ReadSensor(&SensorProtocol::ReadFanSpeed, sensor); }

}  // namespace

int64_t ReadVoltageRail(const Guid& rail) {
  void* found = nullptr;
  if (IsError(BootServices().LocateProtocol(&rail, nullptr, &found))) return 0;
  uint64_t millivolts = 0;
  ReadIfPossible(static_cast<const VoltageRailProtocol*>(found)->GetVoltage(&millivolts));
  return millivolts;
}

int64_t GetBoardDataItem(BoardData item) {
  switch (item) {
    case BoardData::ProcessorFrequency:
      return ReadProcessor(&CpuDataProtocol::processor_mhz);
    case BoardData::BaseClock:
      return ReadProcessor(&CpuDataProtocol::base_clock_tenths);
    case BoardData::Ratio:
      return ReadProcessor(&CpuDataProtocol::ratio_thousandths);
    case BoardData::CoreVoltage:
      return ReadVoltage(Sensor::CoreVoltage);
    case BoardData::ProcessorTemperature:
      return ReadTemperature(Sensor::CpuTemperature);
    case BoardData::BoardTemperature:
      return ReadTemperature(Sensor::BoardTemperature);
    case BoardData::MemoryFrequency:
      return ReadProcessor(&CpuDataProtocol::memory_mhz);
    case BoardData::MemoryVoltage:
      return ReadVoltageRail(voltage_rail::kDram);
    case BoardData::MemoryCapacity:
      return ReadProcessor(&CpuDataProtocol::memory_mb);
    case BoardData::Rail12V:
      return ReadVoltage(Sensor::Rail12V);
    case BoardData::Rail5V:
      return ReadVoltage(Sensor::Rail5V);
    case BoardData::Rail3V3:
      return ReadVoltage(Sensor::Rail3V3);
    case BoardData::CpuFan:
      return ReadFanSpeed(Sensor::CpuFan);
    case BoardData::ChassisFan1:
      return ReadFanSpeed(Sensor::ChassisFan1);
    case BoardData::ChassisFan2:
      return ReadFanSpeed(Sensor::ChassisFan2);
    case BoardData::ChassisFan3:
    case BoardData::ChassisFan4:
      return ReadFanSpeed(Sensor::None);
    case BoardData::CpuOptionalFan:
      return ReadFanSpeed(Sensor::CpuOptionalFan);
    case BoardData::PumpFan:
      return ReadFanSpeed(Sensor::PumpFan);
    case BoardData::ExtraFan:
      return ReadFanSpeed(Sensor::ExtraFan);
  }
  return 0;
}

}  // namespace setup
