// ViewPlacement: alignment within a parent, and staying inside a clip.

#include "ui/runtime/view/view_placement.h"

namespace ui {
namespace {

std::optional<int> AlignedPosition(Alignment alignment, int margin, int free_space) {
  switch (alignment) {
    case Alignment::None:
      return std::nullopt;
    case Alignment::Centre:
      return free_space / 2;
    case Alignment::End:
      return free_space - margin;
    case Alignment::Start:
      break;
  }
  return margin;
}

// How far [start, end) must move to lie inside [low, high); the start wins when it cannot.
int ShiftInto(int start, int end, int low, int high) {
  return start < low ? low - start : std::min(high - end, 0);
}

}  // namespace

std::optional<int> ViewPlacement::AlignedX(int parent_width) const {
  return AlignedPosition(horizontal_alignment_, margin_.x, parent_width - width_);
}

std::optional<int> ViewPlacement::AlignedY(int parent_height) const {
  return AlignedPosition(vertical_alignment_, margin_.y, parent_height - height_);
}

gfx::Point ViewPlacement::ShiftInside(const gfx::Rect& clip) const {
  const gfx::Rect area = bounds();
  return {ShiftInto(area.left, area.right, clip.left, clip.right),
          ShiftInto(area.top, area.bottom, clip.top, clip.bottom)};
}

}  // namespace ui
