#pragma once

#include "engine/textui/screen/screen_cells.h"

namespace textui {

// A bar one column wide with an arrow at either end. The thumb covers the screen rows from
// `thumb_start` up to, not including, `thumb_end`.
void DrawScrollBarCells(CellRect bar, int thumb_start, int thumb_end, CellColour attribute);

}  // namespace textui
