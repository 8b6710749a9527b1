#pragma once

#include <functional>
#include <vector>

#include "setup/tree/page_node.h"
#include "ui/runtime/images/image_id.h"

namespace tools {

// Large buttons that take two presses: the first marks one, and a second, or Next, acts on it.
class ChoiceTiles {
 public:
  static constexpr int kIconSize = 48;
  static const setup::Style kStyle;

  // `tile` is a node of kStyle. The action may close the screen.
  void Add(setup::PageNode& tile, StringId text, ui::ImageId icon, std::function<void()> action);

  // What a Next button does: nothing while no tile is marked.
  void ActOnMarked();
  // Keeps the Next button disabled while no tile is marked, so that it never looks like a way on.
  void ControlNext(setup::PageNode& next);
  void ClearMark() { Mark(nullptr); }

 private:
  struct Choice {
    setup::PageNode* tile;
    std::function<void()> action;
  };

  void Mark(const setup::PageNode* tile);

  std::vector<Choice> choices_;
  const setup::PageNode* marked_ = nullptr;
  setup::PageNode* next_ = nullptr;
};

}  // namespace tools
