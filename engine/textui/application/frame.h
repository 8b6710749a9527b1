#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/textui/controls/page_control.h"

namespace textui {

// The main frame of a page: its controls one below the other, one of them focused, scrolled by
// whole controls. Hidden controls keep their place in the list but take no rows.
class TextFrame : public PlacedObject {
 public:
  explicit TextFrame(CellRect area);

  void AddControl(std::unique_ptr<PageControl> control);

  // Null when nothing has the focus.
  PageControl* focused() const { return focus_ ? controls_[*focus_].get() : nullptr; }
  bool HasActiveItem() const { return focused() && focused()->IsEditing(); }

  // Scrolls to the top and focuses the first control that accepts it.
  void FocusFirst();
  void FocusQuestion(efi::QuestionId id);

  // Brings heights, visible range and focus up to date with the controls' conditions.
  void LayoutFrameControls();

  // Draws what the last layout gave; while a control is edited, only that control.
  void Draw() override;
  // Ticks go to every control, keys to the focused one.
  bool HandleAction(Action& action) override;
  // Up, Down, Page Up, Page Down, Home and End.
  bool Navigate(ActionKind kind);

 private:
  enum Direction { kUp = -1, kDown = 1 };

  int count() const { return controls_.size(); }
  int Capacity() const { return area().height - 1; }
  int HeightOf(int index) const { return controls_[index]->area().height; }
  int HeightBefore(int index) const;
  bool IsVisible(int index) const { return index >= first_visible_ && index <= last_visible_; }
  int Edge(Direction direction) const { return direction == kUp ? first_visible_ : last_visible_; }
  int End(Direction direction) const { return direction == kUp ? 0 : count() - 1; }
  std::optional<int> FindShown(int from, Direction direction) const;

  // Makes `anchor` one end of the visible range and fills the frame from there.
  void FindVisibleControlRange(int anchor, Direction direction);
  bool FocusFrameControl(int index);
  bool FocusVisible(int from, Direction direction);
  void DropFocus();
  void MoveFrameFocus(Direction direction);
  void TurnPage(Direction direction);
  void DrawScrollBar() const;

  std::vector<std::unique_ptr<PageControl>> controls_;
  std::optional<int> focus_;
  int first_visible_ = 0;
  int last_visible_ = -1;
};

}  // namespace textui
