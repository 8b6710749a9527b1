/*
 * Finds the live readings that belong to a setting's prompt and formats them as text.
 * ListBoardReadouts decides which readings a prompt has, and GetBoardReadoutText produces one of
 * them. Memory timings go to ReadMemoryTiming, while voltages go through the table here, which
 * ties a prompt to a rail.
 */
#include "board_strings/forms.h"
#include "platform/format.h"
#include "platform/protocols/voltage_rail.h"
#include "setup/board/board_info.h"
#include "setup/board/memory_timings.h"
#include "setup/board/voltage_rails.h"

namespace setup {
namespace {

struct VoltageReadout {
  StringId prompt;
  // FindRail hands out the address of the GUID referred to, not of a copy in the row.
  const Guid& rail;
};

// The reference board's forms lack the settings of the last five rails, so those go by number.
constexpr VoltageReadout kVoltageReadoutTable[] = {
    {board_strings::CoreVoltage, voltage_rail::kCore},
    {board_strings::SocVoltage, voltage_rail::kSoc},
    {board_strings::DramVoltage, voltage_rail::kDram},
    {board_strings::PllVoltage, voltage_rail::kPll},
    {board_strings::ChipsetVoltage, voltage_rail::kChipset},
    {StringId{2028}, voltage_rail::kChipsetIo},
    {StringId{2012}, voltage_rail::kDramTermination},
    {StringId{2016}, voltage_rail::kDramWordLine},
    {StringId{2024}, voltage_rail::kMemoryPhy},
    {StringId{2026}, voltage_rail::kStandby},
};

const Guid* FindRail(StringId prompt) {
  for (const VoltageReadout& readout : kVoltageReadoutTable) {
    if (readout.prompt == prompt) return &readout.rail;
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
  // Whole volts, then the remainder padded to three digits: 1350 mV gives 1.350V and 1050 mV gives
  // 1.050V. A prompt without a rail gives 0.000V.
  return FormatWideString(u"%d.%03dV", millivolts / kMillivoltsPerVolt,
                          millivolts % kMillivoltsPerVolt);
}

}  // namespace setup
