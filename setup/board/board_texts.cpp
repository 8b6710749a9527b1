#include <limits>

#include "build_settings.h"
#include "engine/core/variables/current_values.h"
#include "platform/format.h"
#include "platform/formats/firmware_stamp.h"
#include "platform/protocols/board_sensors.h"
#include "platform/services.h"
#include "platform/variables/fan_settings.h"
#include "setup/board/board_info.h"
#include "setup/board/text_colours.h"
#include "setup/board/voltage_rails.h"

namespace setup {
namespace {

constexpr size_t kLongestText = 80;
constexpr size_t kProcessorNameLine = 38;

constexpr int64_t kTenths = 10;
constexpr int64_t kThousandths = 1000;

// Both ends are still safe.
struct SafeRange {
  int64_t lowest;
  int64_t highest;
};

constexpr int64_t kNoLowerBound = std::numeric_limits<int64_t>::min();
constexpr SafeRange kSafeCoreVoltage{kNoLowerBound, 1630};
constexpr SafeRange kSafeMemoryVoltage{kNoLowerBound, 2000};
constexpr SafeRange kSafe3V3{2970, 3630};
constexpr SafeRange kSafe5V{4500, 5500};
constexpr SafeRange kSafe12V{10800, 13200};
constexpr SafeRange kSafeProcessorTemperature{kNoLowerBound, 84};
constexpr SafeRange kSafeBoardTemperature{kNoLowerBound, 59};

constexpr int64_t kFanLimitStep = 100;
constexpr uint8_t kNoFanLimit = 0;

constexpr TextView kDimmSlotNames[kDimmSlotCount] = {u"DIMM_A1", u"DIMM_A2", u"DIMM_B1",
                                                     u"DIMM_B2"};

Text WarnIf(bool warn, const Text& text) { return warn ? kWarningColour + text : text; }

Text Checked(BoardData item, SafeRange safe, Text (*format)(int64_t)) {
  const int64_t value = GetBoardDataItem(item);
  return WarnIf(value < safe.lowest || value > safe.highest, format(value));
}

Text FormatVoltage(int64_t millivolts) {
  const int64_t size = millivolts < 0 ? -millivolts : millivolts;
  return FormatWideString(u"%s%d.%03d V", millivolts < 0 ? u"-" : u"", size / kMillivoltsPerVolt,
                          size % kMillivoltsPerVolt);
}

Text FormatTemperature(int64_t degrees) { return FormatWideString(u"%d°C", degrees); }

Text FormatBaseClock(int64_t tenths) {
  return FormatWideString(u"%d.%d MHz", tenths / kTenths, tenths % kTenths);
}

Text FormatRatio(int64_t thousandths) {
  Text text = FormatWideString(u"%d.%03d", thousandths / kThousandths, thousandths % kThousandths);
  while (text.back() == u'0') text.pop_back();
  if (text.back() == u'.') text.pop_back();
  return text + u'x';
}

Text DescribeFan(BoardData fan, uint8_t limit_setting, int64_t* shown_speed) {
  const int64_t speed = GetBoardDataItem(fan);
  if (shown_speed) *shown_speed = speed;
  if (speed == 0) return Text(kLabelColour) + kAbsent;
  const bool slow = limit_setting != kNoFanLimit && speed <= (limit_setting + 1) * kFanLimitStep;
  return WarnIf(slow, FormatWideString(u"%d RPM", speed));
}

Text DescribeProcessor() {
  const auto* names = LocateProtocol<ProcessorNameProtocol>();
  const ProcessorInformation* processor = nullptr;
  if (!names || IsError(names->GetInformation(names, 0, &processor)) || !processor) return u" ";

  Text name = Widen(AsciiAt(processor->name).substr(0, kLongestText));
  const size_t blank = name.rfind(u' ', kProcessorNameLine - 1);
  if (name.size() >= kProcessorNameLine && blank != Text::npos) name[blank] = u'\n';
  return name;
}

Text DescribeModule(size_t slot) {
  const auto* dimms = LocateProtocol<DimmDataProtocol>();
  if (!dimms) return {};
  DimmRecord dimm{};
  if (IsError(dimms->GetDimm(slot, &dimm))) return kAbsent;
  return FormatWideString(u"%s %dMB %dMHz", TextFromField(AsBytes(dimm.description)), dimm.size_mb,
                          dimm.speed_mhz);
}

}  // namespace

std::optional<Text> GetBoardInfoText(BoardText item, int64_t* fan_speed) {
  const FanSettings* fans = engine::FindCached<FanSettings>();
  if (!fans || !engine::FindCached<SetupVariable>()) return std::nullopt;
  const auto& [cpu, chassis1, chassis2, pump] = fans->header;

  switch (item) {
    case BoardText::Board:
      return FormatWideString(u"%s    BIOS Ver. %04d", build_settings::kBoardModel,
                              FirmwareVersion());
    case BoardText::ProcessorName:
      return DescribeProcessor();
    case BoardText::ProcessorFrequency:
      return FormatWideString(u"%d MHz", GetBoardDataItem(BoardData::ProcessorFrequency));
    case BoardText::BaseClock:
      return FormatBaseClock(GetBoardDataItem(BoardData::BaseClock));
    case BoardText::Ratio:
      return FormatRatio(GetBoardDataItem(BoardData::Ratio));
    case BoardText::CoreVoltage:
      return Checked(BoardData::CoreVoltage, kSafeCoreVoltage, FormatVoltage);
    case BoardText::ProcessorTemperature:
      return Checked(BoardData::ProcessorTemperature, kSafeProcessorTemperature, FormatTemperature);
    case BoardText::BoardTemperature:
      return Checked(BoardData::BoardTemperature, kSafeBoardTemperature, FormatTemperature);
    case BoardText::MemorySummary:
      return FormatWideString(u"%d MB (DDR4 %dMHz)", GetBoardDataItem(BoardData::MemoryCapacity),
                              GetBoardDataItem(BoardData::MemoryFrequency));
    case BoardText::MemoryFrequency:
      return FormatWideString(u"%d MHz", GetBoardDataItem(BoardData::MemoryFrequency));
    case BoardText::MemoryVoltage:
      return Checked(BoardData::MemoryVoltage, kSafeMemoryVoltage, FormatVoltage);
    case BoardText::UnusedVoltage:
      return FormatVoltage(0);
    case BoardText::MemoryCapacity:
      return FormatWideString(u"%d MB", GetBoardDataItem(BoardData::MemoryCapacity));
    case BoardText::Rail3V3:
      return Checked(BoardData::Rail3V3, kSafe3V3, FormatVoltage);
    case BoardText::Rail5V:
      return Checked(BoardData::Rail5V, kSafe5V, FormatVoltage);
    case BoardText::Rail12V:
      return Checked(BoardData::Rail12V, kSafe12V, FormatVoltage);
    case BoardText::CpuFan:
      return DescribeFan(BoardData::CpuFan, cpu.speed_lower_limit, fan_speed);
    case BoardText::ChassisFan1:
      return DescribeFan(BoardData::ChassisFan1, chassis1.speed_lower_limit, fan_speed);
    case BoardText::ChassisFan2:
      return DescribeFan(BoardData::ChassisFan2, chassis2.speed_lower_limit, fan_speed);
    case BoardText::CpuOptionalFan:
      return DescribeFan(BoardData::CpuOptionalFan, cpu.speed_lower_limit, fan_speed);
    case BoardText::PumpFan:
      return DescribeFan(BoardData::PumpFan, kNoFanLimit, fan_speed);
    case BoardText::ExtraFan:
      return DescribeFan(BoardData::ExtraFan, kNoFanLimit, fan_speed);
  }
  return std::nullopt;
}

Text GetDimmSlotText(size_t slot) {
  return slot < kDimmSlotCount ? Labelled(kDimmSlotNames[slot], DescribeModule(slot)) : Text();
}

}  // namespace setup
