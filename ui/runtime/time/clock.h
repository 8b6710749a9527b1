#pragma once

#include <cstdint>

// The graphical UI's time base: the processor's time-stamp counter.
namespace ui {

// Ticks per second, measured once against a stall of one millisecond.
uint64_t GetTscFrequency();
uint64_t ReadTicks();
uint64_t TicksToMilliseconds(uint64_t ticks);
inline uint64_t NowMilliseconds() { return TicksToMilliseconds(ReadTicks()); }

}  // namespace ui
