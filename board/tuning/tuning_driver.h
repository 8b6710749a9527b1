#pragma once

namespace board {

// Turns the tuning wizard's answers into settings of the Tuning tab, which the next POST applies.
void InstallTuningDriver();

}  // namespace board
