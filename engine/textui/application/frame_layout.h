#pragma once

#include "engine/textui/layout_metrics.h"
#include "engine/textui/screen/screen_cells.h"

namespace textui {

// Where the six frames of a page lie, and the areas over two of them that answer the mouse.
struct FrameLayout {
  CellRect title;
  CellRect strip;
  CellRect main;
  CellRect help;
  CellRect legend;
  CellRect bottom_line;

  CellRect main_region;
  CellRect help_region;
  CellRect legend_region;
};

inline constexpr FrameLayout kSmallLayout = {
    {0, 0, 80, 1},  {0, 1, 80, 1},  {1, 3, 51, 20}, {54, 3, 25, 9},  {54, 13, 25, 9},
    {0, 23, 80, 1}, {1, 3, 52, 19}, {54, 3, 25, 9}, {54, 13, 25, 9},
};

inline constexpr FrameLayout kLargeLayout = {
    {0, 0, 100, 1},  {0, 1, 100, 1}, {1, 3, 64, 26},  {67, 3, 32, 11},  {67, 16, 32, 13},
    {0, 30, 100, 1}, {1, 3, 65, 27}, {67, 3, 33, 12}, {67, 16, 33, 14},
};

inline constexpr CellColour kTitleColours = kWhite | kOnBlue;
inline constexpr CellColour kBarColours = kLightGrey | kOnBlue;
inline constexpr CellColour kPageColours = kBlue | kOnLightGrey;

inline const FrameLayout& CurrentLayout() {
  return Metrics().large_screen ? kLargeLayout : kSmallLayout;
}

}  // namespace textui
