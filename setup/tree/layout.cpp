/*
 * Turns a table of rows into child nodes in a single pass, giving each node its text and image.
 */
#include "setup/tree/layout.h"

namespace setup {
namespace {

ui::Attribute ImageAttribute(const Style& style) {
  return style.ItemKind() == ui::ItemType::Button ? ui::Attribute::Icon : ui::Attribute::Image;
}

}  // namespace

void BuildLayout(PageNode& root, Layout layout, gfx::Point origin) {
  for (const LayoutRow& row : layout) {
    PageNode* parent = &root;
    Box box = row.box;
    if (row.parent == kRoot) {
      box.x += origin.x;
      box.y += origin.y;
    } else {
      // Finds only nodes that are already appended, so a parent's row must come before its
      // children's, with a key not used earlier under root.
      parent = root.FindPageNodeById(row.parent);
    }
    PageNode& node = parent->Append(row.style, box, row.key);
    if (row.text != StringId::None) node.SetText(row.text);
    if (row.image != ui::kNoImageId) node.SetAttribute(ImageAttribute(row.style), row.image);
  }
}

}  // namespace setup
