#pragma once

#include <cstdint>

namespace board {

void InstallMemoryProfiles();

// What POST runs the memory at: the speed of the saved profile, or else the standard one.
uint32_t ChooseMemoryMegahertz();

}  // namespace board
