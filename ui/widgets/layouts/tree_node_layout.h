#pragma once

#include "ui/widgets/layouts/child_array_layout.h"

namespace ui {

// Stacks a tree node's header and its visible children, all one level in from the node's edge.
class TreeNodeLayout : public ChildArrayLayout {
 public:
  static constexpr int kLevelIndent = 20;

  int content_height() const { return content_height_; }

  // A change takes effect with the next layout.
  int indent = 0;
  int top_offset = 0;
  int spacing = 0;

 private:
  void Arrange(View& view) override;

  int content_height_ = 0;
};

}  // namespace ui
