#pragma once

#include "setup/tree/layout.h"

namespace setup {

// A panel of the simple page, headed by an icon and a title.
class Card : public PageNode {
 public:
  static constexpr int kPadding = 14;

  // `title_width` leaves room for whatever else stands in the heading.
  Card(Box box, ui::ImageId icon, StringId title, int title_width, Layout layout = {});

  PageNode& Node(NodeKey key) const { return *FindPageNodeById(key); }
};

// One line of small text.
extern const Style kCardLine;
extern const Style kCentredCaption;
extern const Style kSmallButton;

}  // namespace setup
