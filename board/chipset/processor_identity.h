#pragma once

namespace board {

// Makes CPUID and the embedded controller report the processor that the board is made for.
void InstallProcessorIdentity();

}  // namespace board
