#include "ui/widgets/layouts/placement_layout.h"

#include <algorithm>

#include "ui/widgets/layouts/axis.h"

namespace ui {
namespace {

constexpr int kPackingMargin = 10;
constexpr int kPackingGap = 15;

gfx::Rect RectAt(gfx::Point place, const View& child) {
  return gfx::Rect::FromSize(place.x, place.y, child.width(), child.height());
}

}  // namespace

void PlacementLayout::Arrange(View& view) {
  std::vector<View*> order = children_;
  if (mode == Mode::Packing) std::reverse(order.begin(), order.end());

  Obstacles taken;
  for (const View* child : order) {
    if (child->fitting().IsExcludedFromLayout())
      taken.push_back(RectAt(PositionOf(*child), *child));
  }
  for (View* child : order) {
    if (child->fitting().IsExcludedFromLayout()) continue;
    const gfx::Point place = FindPlace(view, *child, taken);
    MoveView(*child, place);
    taken.push_back(RectAt(place, *child));
  }
  extent_ = MeasureExtent();
}

// Every step gets past its obstacle, whatever the gaps, so the search ends.
gfx::Point PlacementLayout::FindPlace(const View& view, const View& child,
                                      const Obstacles& taken) const {
  const bool packing = mode == Mode::Packing;
  const int width = child.width();
  gfx::Point place = start;
  if (packing) {
    place = {view.width() - kPackingMargin - width, view.height() - child.height()};
  }
  while (true) {
    const auto obstacle = std::find_if(taken.begin(), taken.end(), [&](const gfx::Rect& rect) {
      return rect.Overlaps(RectAt(place, child));
    });
    if (obstacle == taken.end()) return place;

    place.x = packing ? obstacle->left - width - kPackingGap : obstacle->right + std::max(gap.x, 0);
    if (packing ? place.x < 0 : place.x + width > view.width()) place = NextLine(*obstacle);
  }
}

gfx::Point PlacementLayout::NextLine(const gfx::Rect& obstacle) const {
  return {start.x, obstacle.bottom + std::max(gap.y, 0)};
}

int PlacementLayout::MeasureExtent() const {
  if (children_.empty() || !children_.front()->IsVisible()) return 0;
  int top = children_.front()->y();
  int bottom = top;
  for (const View* child : children_) {
    if (!child->IsVisible()) break;
    top = std::min(top, child->y());
    bottom = std::max(bottom, child->y() + child->height());
  }
  return top == bottom ? 0 : bottom - top + 2 * start.y;
}

}  // namespace ui
