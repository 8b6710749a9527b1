// What the screens show of the board: clocks, voltages, temperatures, fans, memory and drives.
// Texts may hold colour escapes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/string_id.h"
#include "platform/text.h"

namespace setup {

enum class BoardText {
  Board = 0,
  ProcessorName = 1,
  ProcessorFrequency = 2,
  BaseClock = 3,
  Ratio = 4,
  CoreVoltage = 5,
  ProcessorTemperature = 6,
  BoardTemperature = 7,
  MemorySummary = 8,
  MemoryFrequency = 9,
  MemoryVoltage = 10,
  MemoryCapacity = 12,
  Rail3V3 = 13,
  Rail5V = 14,
  Rail12V = 15,
};

// Once, when the settings have been read.
void InitBoardInfo();

// Empty while the variables that the texts depend on are not cached.
std::optional<Text> GetBoardInfoText(BoardText item);

// A present value that is shown beside a setting.
enum class Readout : uint8_t { ChannelA = 0, ChannelB = 1, Voltage = 0xFF };

// Those of the setting with this prompt, from left to right: both channels for a memory timing,
// one for a voltage, and none for most.
std::vector<Readout> ListBoardReadouts(StringId prompt);
Text GetBoardReadoutText(StringId prompt, Readout readout);

// Takes the overclocking mode as it is now for the one that the tuning profile has set.
void ReadOcModeSettings();

}  // namespace setup
