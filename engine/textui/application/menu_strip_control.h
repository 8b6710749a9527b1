#pragma once

#include <vector>

#include "engine/core/model/page.h"
#include "engine/textui/objects/placed_object.h"

namespace textui {

class Application;

// The pages that have a tab, in index order.
std::vector<engine::PageIndex> TopLevelPages();

// The row of top-level pages. On a sub-page it shows only the page above it and cannot be moved.
class MenuStripControl : public PlacedObject {
 public:
  MenuStripControl(Application& application, const engine::Page& page)
      : application_(application), page_(page) {}

  void Draw() override;
  bool HandleAction(Action& action) override;

 private:
  bool OnSubPage() const { return page_.parent != engine::kRootPage; }
  size_t MarkedItem(const std::vector<engine::PageIndex>& items) const;

  Application& application_;
  const engine::Page& page_;
};

}  // namespace textui
