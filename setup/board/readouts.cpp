#include "platform/format.h"
#include "platform/protocols/voltage_rail.h"
#include "setup/board/board_info.h"
#include "setup/board/memory_timings.h"
#include "setup/board/voltage_rails.h"

namespace setup {
namespace {

struct VoltageReadout {
  uint16_t prompt;
  const Guid& rail;
};

constexpr VoltageReadout kVoltageReadoutTable[] = {
    {1904, voltage_rail::kCore},
    {1930, voltage_rail::kSoc},
    {2003, voltage_rail::kDram},
    {2006, voltage_rail::kPll},
    {2009, voltage_rail::kChipset},
    {2028, voltage_rail::kChipsetIo},
    {2012, voltage_rail::kDramTermination},
    {2016, voltage_rail::kDramWordLine},
    {2024, voltage_rail::kMemoryPhy},
    {2026, voltage_rail::kStandby},
};

const Guid* FindRail(StringId prompt) {
  for (const VoltageReadout& readout : kVoltageReadoutTable) {
    if (StringId{readout.prompt} == prompt) return &readout.rail;
  }
  return nullptr;
}

}  // namespace

std::vector<Readout> ListBoardReadouts(StringId prompt) {
  if (IsMemoryTimingPrompt(prompt)) return {Readout::ChannelA, Readout::ChannelB};
  if (FindRail(prompt)) return {Readout::Voltage};
  return {};
}

Text GetBoardReadoutText(StringId prompt, Readout readout) {
  if (readout != Readout::Voltage) return ReadMemoryTiming(prompt, readout);
  const Guid* rail = FindRail(prompt);
  const int64_t millivolts = rail ? ReadVoltageRail(*rail) : 0;
  return FormatWideString(u"%d.%03dV", millivolts / kMillivoltsPerVolt,
                          millivolts % kMillivoltsPerVolt);
}

}  // namespace setup
