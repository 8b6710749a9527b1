#include "board/forms/machine_texts.h"

#include "board/forms/form_package.h"
#include "build_settings.h"
#include "forms/board_setup.h"
#include "platform/format.h"
#include "platform/formats/firmware_stamp.h"
#include "platform/protocols/board_sensors.h"
#include "platform/services.h"

namespace board {
namespace {

namespace question = forms::board_setup::question;
namespace text = board_strings;

constexpr int32_t kTenths = 10;
constexpr int32_t kMillivoltsPerVolt = 1000;

Text FormatTemperature(const SensorProtocol& sensors, Sensor sensor) {
  return FormatWideString(u"%d°C", sensors.ReadTemperature(sensor) / kTenths);
}

Text FormatFanSpeed(const SensorProtocol& sensors, Sensor sensor) {
  const int32_t speed = sensors.ReadFanSpeed(sensor);
  return speed ? FormatWideString(u"%d RPM", speed) : u"N/A";
}

Text FormatVoltage(const SensorProtocol& sensors, Sensor sensor) {
  const int32_t millivolts = sensors.ReadVoltage(sensor);
  return FormatWideString(u"%d.%03d V", millivolts / kMillivoltsPerVolt,
                          millivolts % kMillivoltsPerVolt);
}

struct Reading {
  uint16_t question_id;
  StringId value;
  Sensor sensor;
  Text (*format)(const SensorProtocol&, Sensor);
};

constexpr Reading kReadings[] = {
    {question::kCpuTemperature, text::CpuTemperatureValue, Sensor::CpuTemperature,
     FormatTemperature},
    {question::kBoardTemperature, text::BoardTemperatureValue, Sensor::BoardTemperature,
     FormatTemperature},
    {question::kCpuFan, text::CpuFanValue, Sensor::CpuFan, FormatFanSpeed},
    {question::kChassisFan1, text::ChassisFan1Value, Sensor::ChassisFan1, FormatFanSpeed},
    {question::kChassisFan2, text::ChassisFan2Value, Sensor::ChassisFan2, FormatFanSpeed},
    {question::kCoreRail, text::CoreRailValue, Sensor::CoreVoltage, FormatVoltage},
    {question::kRail3V3, text::Rail3V3Value, Sensor::Rail3V3, FormatVoltage},
    {question::kRail5V, text::Rail5VValue, Sensor::Rail5V, FormatVoltage},
    {question::kRail12V, text::Rail12VValue, Sensor::Rail12V, FormatVoltage},
};

constexpr StringId kDimmValues[] = {text::DimmA1Value, text::DimmA2Value, text::DimmB1Value,
                                    text::DimmB2Value};

void DescribeProcessor(efi::HiiHandle package) {
  const auto* names = LocateProtocol<ProcessorNameProtocol>();
  const ProcessorInformation* processor = nullptr;
  if (names && IsOk(names->GetInformation(names, 0, &processor))) {
    SetText(package, text::ProcessorNameValue, Widen(AsciiAt(processor->name)));
  }
  if (const auto* data = LocateProtocol<CpuDataProtocol>()) {
    SetText(package, text::ProcessorSpeedValue, FormatWideString(u"%d MHz", data->processor_mhz));
    SetText(package, text::TotalMemoryValue,
            FormatWideString(u"%d MB (DDR4 %dMHz)", data->memory_mb, data->memory_mhz));
  }
}

void DescribeMemory(efi::HiiHandle package) {
  const auto* dimms = LocateProtocol<DimmDataProtocol>();
  for (uint8_t slot = 0; dimms && slot < std::size(kDimmValues); ++slot) {
    DimmRecord dimm{};
    if (IsError(dimms->GetDimm(slot, &dimm))) continue;
    SetText(package, kDimmValues[slot],
            FormatWideString(u"%s %dMB %dMHz", dimm.description, dimm.size_mb, dimm.speed_mhz));
  }
}

}  // namespace

void DescribeMachine(efi::HiiHandle package) {
  SetText(package, text::BoardModelValue, build_settings::kBoardModel);
  SetText(package, text::FirmwareVersionValue, FormatWideString(u"%04d", FirmwareVersion()));
  SetText(package, text::BuildDateValue, build_settings::kFirmwareDate);
  DescribeProcessor(package);
  DescribeMemory(package);
}

void UpdateReading(efi::HiiHandle package, uint16_t question_id) {
  const auto* sensors = LocateProtocol<SensorProtocol>();
  for (const Reading& reading : kReadings) {
    if (sensors && reading.question_id == question_id) {
      SetText(package, reading.value, reading.format(*sensors, reading.sensor));
    }
  }
}

}  // namespace board
