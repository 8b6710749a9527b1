#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/text.h"

namespace boot {

// The plain "BBS MENU" screen: a scrolling list of names.
class TextBootMenu {
 public:
  explicit TextBootMenu(std::vector<Text> names);

  // Empty for Esc.
  std::optional<size_t> Run();

 private:
  void Draw() const;
  void MoveTo(size_t entry);

  std::vector<Text> names_;
  size_t visible_rows_;
  size_t first_visible_ = 0;
  size_t highlighted_ = 0;
};

}  // namespace boot
