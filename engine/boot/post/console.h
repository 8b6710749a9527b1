#pragma once

#include <cstddef>
#include <optional>

#include "engine/textui/screen/cell_colour.h"
#include "platform/efi/text_input.h"
#include "platform/protocols/console_control.h"
#include "platform/protocols/key_code_input.h"
#include "platform/result.h"

// The firmware's consoles. Each function does nothing when the console that it needs is missing.
namespace boot {

struct ConsoleSize {
  bool Exceeds(const ConsoleSize& other) const {
    return columns > other.columns && rows > other.rows;
  }
  bool operator==(const ConsoleSize&) const = default;

  size_t columns = 0;
  size_t rows = 0;
};

// The size of the text console's mode. When it has none, the text screen falls back to 80 x 24.
std::optional<ConsoleSize> QueryConsoleSize();
ConsoleSize TextScreenSize();

void SetScreenMode(ScreenMode mode);
bool IsScreenInGraphicsMode();

void ShowCursor(bool visible);

// Also hides the cursor. The text screen keeps its cells and rewrites them at its next flush.
void ClearConsole(textui::CellColour attribute);

// Drops the keys that are waiting.
void ResetKeyboard();

// NotReady when no key is waiting; a modifier on its own is no key.
Result<KeyRecord> ReadPostKey();

// These two poll, so that they work at the task priority of a notification.
KeyRecord WaitForPostKey();
efi::InputKey WaitForConsoleKey();

// What a loop does between two polls.
void PauseBetweenPolls();

}  // namespace boot
