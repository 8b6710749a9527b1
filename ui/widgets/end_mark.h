// The small mark at the right end of a tree node or a favourite, which adds or removes the entry.
#pragma once

#include "gfx/geometry.h"
#include "ui/runtime/view/events.h"

namespace ui {

inline constexpr int kEndMarkZoneWidth = 23;
inline constexpr int kEndMarkMargin = 5;

constexpr int EndMarkX(int row_width, int mark_width) {
  return row_width - mark_width - kEndMarkMargin;
}

// Both zones include their right and bottom edges, not their left and top ones.
constexpr bool IsClickOnEndMark(gfx::Point row_size, const PointerEvent& event) {
  const gfx::Rect zone{row_size.x - kEndMarkZoneWidth, 0, row_size.x, row_size.y};
  return zone.Moved(1, 1).Contains(gfx::Point{event.x, event.y});
}

// The mark lights up in a smaller zone than it can be clicked in.
constexpr bool IsHoverOnEndMark(gfx::Point row_size, const PointerEvent& event) {
  constexpr int kWidth = 10;
  constexpr int kHeight = 15;
  constexpr int kAboveMiddle = 5;
  const gfx::Rect zone = gfx::Rect::FromSize(EndMarkX(row_size.x, kWidth),
                                             row_size.y / 2 - kAboveMiddle, kWidth, kHeight);
  return zone.Moved(1, 1).Contains(gfx::Point{event.x, event.y});
}

}  // namespace ui
