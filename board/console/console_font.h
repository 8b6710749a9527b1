#pragma once

namespace board {

// Adds the glyphs that the text console needs for the nine languages to the stock firmware's font.
void InstallConsoleFont();

}  // namespace board
