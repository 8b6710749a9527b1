#pragma once

#include <array>

#include "engine/textui/screen/cell_colour.h"

namespace textui {

inline constexpr int kMaxColumns = 100;
inline constexpr int kMaxRows = 31;
inline constexpr int kFallbackColumns = 80;
inline constexpr int kFallbackRows = 24;

// A wide character owns its cell and the next one, whose own character is then not shown.
struct Cell {
  char16_t character = u' ';
  CellColour attribute = kDefaultColour;

  bool operator==(const Cell&) const = default;
};

// Row after row, packed at the screen's current width.
using ScreenCells = std::array<Cell, kMaxColumns * kMaxRows>;

struct CellRect {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;

  // One past the last column and row.
  int right() const { return column + width; }
  int bottom() const { return row + height; }

  bool Contains(int at_column, int at_row) const {
    return at_column >= column && at_column < right() && at_row >= row && at_row < bottom();
  }
};

}  // namespace textui
