#pragma once

#include "engine/textui/objects/placed_object.h"
#include "platform/protocols/dialog_records.h"
#include "platform/text.h"

namespace textui {

// A block of wrapped, aligned text: the message of a box, a subtitle, or a page's title, help,
// legend or bottom line. Lines that its area has no room for are not shown.
class SubtitleControl : public PlacedObject {
 public:
  // Another text starts from its first line again.
  void SetText(TextView text);
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

  // Lets the help keys scroll a text that is too long.
  void EnableScrolling() { scrolls_ = true; }

  // Rows that the text needs at this width; at least 1.
  int ControlHeight(int width) const;

  void Draw() override;
  // Never takes the action, even when it scrolls.
  bool HandleAction(Action& action) override;

 private:
  Text text_;
  TextAlignment alignment_ = TextAlignment::Left;
  bool scrolls_ = false;
  int first_line_ = 0;
};

}  // namespace textui
