#include "engine/textui/screen/scroll_bar.h"

#include "engine/textui/screen/glyphs.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {

void DrawScrollBarCells(CellRect bar, int thumb_start, int thumb_end, CellColour attribute) {
  for (int row = bar.row; row < bar.bottom(); ++row) {
    char16_t shape = row >= thumb_start && row < thumb_end ? glyph::kFullBlock : glyph::kLightShade;
    if (row == bar.row) shape = glyph::kUpTriangle;
    if (row == bar.bottom() - 1) shape = glyph::kDownTriangle;
    TheTextScreen().DrawText(bar.column, row, TextView(&shape, 1), attribute);
  }
}

}  // namespace textui
