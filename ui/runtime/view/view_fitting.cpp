#include "ui/runtime/view/view_fitting.h"

namespace ui {

// The children's extent is compared without the margins, so a view with margins is set again, to
// the same size, whenever one of its children changes.
std::optional<int> ViewFitting::FittedWidth(int children_right, int width) const {
  if (children_right == width || !(fit_to_children_ || fit_width_)) return std::nullopt;
  return width_fit_margins_ + children_right;
}

std::optional<int> ViewFitting::FittedHeight(int children_bottom, int height) const {
  if (children_bottom == height || !(fit_to_children_ || fit_height_)) return std::nullopt;
  return children_bottom;
}

}  // namespace ui
