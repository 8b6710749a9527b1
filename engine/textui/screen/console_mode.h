#pragma once

#include "engine/textui/screen/cell_colour.h"
#include "platform/status.h"

namespace textui {

// Puts the console into the mode that has the screen's size; without one, both become 80 x 24.
Status SetBestTextMode();

// Resets the console and puts its mode back, since some consoles fall back to mode 0 when they
// are reset. The text screen rewrites its cells at its next flush.
void ResetConsole();

// Fills the graphics screen black, if there is one.
void ClearGraphicsScreen();

// For a text field, after a flush (which hides the cursor).
void ShowConsoleCursor(int column, int row, CellColour attribute, bool visible);

// Leaves the console's cursor as visible as it found it.
class CursorVisibilityGuard {
 public:
  CursorVisibilityGuard();
  CursorVisibilityGuard(const CursorVisibilityGuard&) = delete;
  ~CursorVisibilityGuard();

 private:
  bool was_visible_;
};

}  // namespace textui
