#pragma once

#include "gfx/geometry.h"
#include "ui/widgets/layouts/child_array_layout.h"

namespace ui {

// Places children so that no two overlap, around the pinned ones.
class PlacementLayout : public ChildArrayLayout {
 public:
  enum class Mode {
    Flow,     // From the top left corner to the right, then on a new line.
    Packing,  // The last child first, from the bottom right corner to the left.
  };

  // The height of the children up to the first hidden one, with the top margin above and below.
  int extent() const { return extent_; }

  // A change takes effect with the next layout.
  gfx::Point start;
  gfx::Point gap;
  Mode mode = Mode::Flow;

 private:
  using Obstacles = std::vector<gfx::Rect>;

  void Arrange(View& view) override;
  gfx::Point FindPlace(const View& view, const View& child, const Obstacles& taken) const;
  gfx::Point NextLine(const gfx::Rect& obstacle) const;
  int MeasureExtent() const;

  int extent_ = 0;
};

}  // namespace ui
