#include "ui/widgets/layouts/tree_node_layout.h"

#include "ui/widgets/layouts/axis.h"

namespace ui {

void TreeNodeLayout::Arrange(View&) {
  int y = top_offset;
  int bottom = top_offset;
  for (View* child : children_) {
    if (!child->IsVisible()) continue;
    MoveView(*child, {indent + kLevelIndent, y});
    bottom = y + child->height();
    y = bottom + spacing;
  }
  content_height_ = bottom == top_offset ? 0 : bottom + top_offset;
}

}  // namespace ui
