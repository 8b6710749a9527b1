// What the screens show of the board: clocks, voltages, temperatures, fans, memory and drives.
// Texts may hold colour escapes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/string_id.h"
#include "platform/text.h"
#include "platform/variables/setup_variable.h"

namespace setup {

inline constexpr size_t kDimmSlotCount = 4;
inline constexpr size_t kStoragePortCount = 9;

// Once, when the settings have been read.
void InitBoardInfo();

// ---- Readings

enum class BoardData {
  ProcessorFrequency = 0,    // MHz.
  BaseClock = 1,             // Tenths of a MHz.
  Ratio = 2,                 // Thousandths.
  CoreVoltage = 3,           // Millivolts, like all voltages.
  ProcessorTemperature = 4,  // Whole degrees Celsius.
  BoardTemperature = 5,
  MemoryFrequency = 7,
  MemoryVoltage = 8,
  MemoryCapacity = 10,  // MB.
  Rail12V = 11,
  Rail5V = 12,
  Rail3V3 = 13,
  CpuFan = 14,  // RPM, like all fans.
  ChassisFan1 = 15,
  ChassisFan2 = 16,
  ChassisFan3 = 17,
  ChassisFan4 = 18,
  CpuOptionalFan = 19,
  PumpFan = 20,
  ExtraFan = 21,
};

// 0 when the board has no source for it.
int64_t GetBoardDataItem(BoardData item);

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
  UnusedVoltage = 11,
  MemoryCapacity = 12,
  Rail3V3 = 13,
  Rail5V = 14,
  Rail12V = 15,
  CpuFan = 16,
  ChassisFan1 = 17,
  ChassisFan2 = 18,
  CpuOptionalFan = 21,
  PumpFan = 22,
  ExtraFan = 23,
};

// Empty for an unknown item, and while the variables that the texts depend on are not cached. A
// reading out of its safe range is red. For a fan, `fan_speed` receives the speed that is shown.
std::optional<Text> GetBoardInfoText(BoardText item, int64_t* fan_speed = nullptr);

// ---- What is fitted. Both begin with the connector's label, and are empty beyond the last one.

Text GetDimmSlotText(size_t slot);
// As InitBoardInfo found it.
Text GetStoragePortText(size_t port);

// ---- Present values that are shown beside a setting

enum class Readout : uint8_t { ChannelA = 0, ChannelB = 1, Voltage = 0xFF };

// Those of the setting with this prompt, from left to right: both channels for a memory timing,
// one for a voltage, and none for most.
std::vector<Readout> ListBoardReadouts(StringId prompt);
// Empty for a channel without memory.
Text GetBoardReadoutText(StringId prompt, Readout readout);

// ---- The tuning profile. All of these work on the cache, and do nothing without the variables.

inline constexpr size_t kTuningProfileCount = 4;

// As stored, so it may be none of the named ones.
std::optional<TuningProfile> GetTuningProfile();
// A change also sets the overclocking mode that the profile stands for, and asks for a reset.
void SetTuningProfile(TuningProfile profile);
// Makes the profile Customized when the overclocking mode is no longer the one that it has set.
void SyncOcModeFromSetup();
// Takes the overclocking mode as it is now for the one that the tuning profile has set.
void ReadOcModeSettings();

}  // namespace setup
