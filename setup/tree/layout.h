// Screens of a fixed shape are tables, and this is the one builder that turns them into nodes.
#pragma once

#include <span>

#include "setup/tree/page_node.h"
#include "ui/runtime/images/image_id.h"

namespace setup {

// As a row's parent: the node that the table is built on.
inline constexpr NodeKey kRoot = -1;

struct LayoutRow {
  NodeKey key;     // kUnnamed unless the code or another row needs the node.
  NodeKey parent;  // kRoot, or the key of an earlier row.
  const Style& style;
  Box box;
  StringId text = StringId::None;
  ui::ImageId image = ui::kNoImageId;  // A picture's image; a button's icon.
};

using Layout = std::span<const LayoutRow>;

// Appends a node for each row, in order: later rows lie on top and come later in the focus order.
// The children of `root` itself are moved by `origin`.
void BuildLayout(PageNode& root, Layout layout, gfx::Point origin = {});

}  // namespace setup
