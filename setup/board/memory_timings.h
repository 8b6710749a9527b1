// The timings that the memory controller is running with, read from its registers.
#pragma once

#include "setup/board/board_info.h"

namespace setup {

// Whether the fitted processor has a register for the setting with this prompt.
bool IsMemoryTimingPrompt(StringId prompt);

// Five characters, right-aligned. Empty for another prompt and for a channel without memory.
Text ReadMemoryTiming(StringId prompt, Readout channel);

}  // namespace setup
