#pragma once

#include "engine/textui/controls/option_control.h"

namespace textui {

// An ordered list, one entry to a row. In its open list '+', '-' and dragging move the selected
// entry; the order is written when the list closes, with Esc too.
class OrderedListControl : public OptionControl {
 public:
  using OptionControl::OptionControl;

  int ControlHeight() const override;

 private:
  void DrawContent() override;
  bool HandleInput(Action& action) override;
  Status Store(Bytes value) const override;

  engine::QuestionOptions SortOrderedEntries() const;
  ActionKind TrackDrag(const Action& action);
  void MoveOrderedEntry(bool up);
  void WriteOrderedList() const;

  engine::QuestionOptions entries_;  // In the order that the open list shows.
  size_t current_ = 0;
  bool dragging_ = false;
};

}  // namespace textui
