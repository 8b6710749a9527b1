#pragma once

#include <cstdint>

#include "board/sensors/memory.h"
#include "platform/variables/setup_variable.h"

namespace board {

// The stock ones by default.
struct Clocks {
  uint32_t processor_mhz() const { return base_mhz * ratio; }

  uint32_t base_mhz = 100;
  uint32_t ratio = 36;
  uint32_t memory_mhz = kMemoryMegahertz;
};

// The clocks that the items of the Tuning tab stand for, and the reverse.
Clocks ClocksOf(const SetupVariable& settings);
void SetClocks(SetupVariable& settings, const Clocks& clocks);

}  // namespace board
