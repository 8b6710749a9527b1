#pragma once

#include <functional>

#include "engine/core/model/page.h"
#include "setup/tree/page_node.h"

namespace setup {

// One engine page in the advanced frame: a scrolling list of its rows. It is built afresh each time
// that the page is opened.
class MenuPage : public PageNode {
 public:
  // `path` leads from a tab to the page; a sub-page shows it in a first row that goes back.
  MenuPage(Box box, const std::vector<engine::PageIndex>& path, std::function<void()> go_back);

  // Focuses the row with this key, or else the first one that takes the focus.
  bool FocusRow(NodeKey key);
  // The key of the row that holds `node`; kUnnamed when none does.
  NodeKey FindRowOf(const PageNode* node) const;

  void SlideIn();
  // The page is only a picture from then on.
  void FadeOut();

 private:
  void AddBackRow(const std::vector<engine::PageIndex>& path, std::function<void()> go_back);
  void BuildPageItems(const engine::Page& page);

  PageNode& rows_;
};

}  // namespace setup
