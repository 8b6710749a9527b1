#include "board/tuning/clocks.h"

#include <algorithm>

#include "board/sensors/memory_profiles.h"

namespace board {
namespace {

// By the value of the "Memory Frequency" item. Automatic follows the memory profile.
constexpr uint8_t kAutomatic = 0;
constexpr uint32_t kMemorySpeeds[] = {0,    1333, 1600, 1866, 2133, 2400, 2666, 2733, 2800,
                                      2866, 2933, 3000, 3066, 3133, 3200, 3266, 3333, 3400,
                                      3466, 3533, 3600, 3733, 3800, 3866, 4000};

}  // namespace

Clocks ClocksOf(const SetupVariable& settings) {
  Clocks clocks;
  if (settings.overclock_tuner) {
    clocks.base_mhz = settings.base_clock_mhz;
    clocks.ratio = settings.core_ratio;
  }
  const bool is_chosen = settings.memory_frequency != kAutomatic &&
                         settings.memory_frequency < std::size(kMemorySpeeds);
  clocks.memory_mhz =
      is_chosen ? kMemorySpeeds[settings.memory_frequency] : ChooseMemoryMegahertz();
  return clocks;
}

void SetClocks(SetupVariable& settings, const Clocks& clocks) {
  settings.overclock_tuner = true;
  settings.base_clock_mhz = static_cast<uint16_t>(clocks.base_mhz);
  settings.core_ratio = static_cast<uint8_t>(clocks.ratio);
  const auto* speed =
      std::find(std::begin(kMemorySpeeds), std::end(kMemorySpeeds), clocks.memory_mhz);
  settings.memory_frequency = speed == std::end(kMemorySpeeds) ? kAutomatic : speed - kMemorySpeeds;
}

}  // namespace board
