#include "engine/textui/application/frame.h"

#include <algorithm>

#include "engine/textui/application/frame_layout.h"
#include "engine/textui/screen/scroll_bar.h"

namespace textui {

TextFrame::TextFrame(CellRect area) {
  SetArea(area);
  SetAttribute(kPageColours);
}

void TextFrame::AddControl(std::unique_ptr<PageControl> control) {
  constexpr int kMargin = LayoutMetrics::kControlMargin;
  control->SetArea({area().column + kMargin, area().row, area().width - 2 * kMargin, 1});
  control->SetAttribute(attribute());
  controls_.push_back(std::move(control));
  if (!focus_) FocusFrameControl(count() - 1);
}

bool TextFrame::FocusFrameControl(int index) {
  if (!controls_[index]->SetFocus(true)) return false;
  if (focus_ != index) DropFocus();
  focus_ = index;
  return true;
}

void TextFrame::DropFocus() {
  if (focused()) focused()->SetFocus(false);
  focus_.reset();
}

bool TextFrame::FocusVisible(int from, Direction direction) {
  for (int index = from; IsVisible(index); index += direction) {
    if (FocusFrameControl(index)) return true;
  }
  return false;
}

void TextFrame::FocusFirst() {
  first_visible_ = 0;
  for (int index = 0; index < count(); ++index) {
    if (FocusFrameControl(index)) return;
  }
}

void TextFrame::FocusQuestion(efi::QuestionId id) {
  for (int index = 0; index < count(); ++index) {
    if (controls_[index]->record().question_id == id && FocusFrameControl(index)) return;
  }
}

int TextFrame::HeightBefore(int index) const {
  int height = 0;
  while (index-- > 0) height += HeightOf(index);
  return height;
}

std::optional<int> TextFrame::FindShown(int from, Direction direction) const {
  for (int index = from; index >= 0 && index < count(); index += direction) {
    if (HeightOf(index) > 0) return index;
  }
  return std::nullopt;
}

void TextFrame::FindVisibleControlRange(int anchor, Direction direction) {
  int other_end = anchor;
  int height = HeightOf(anchor);
  while (other_end != End(direction) && height + HeightOf(other_end + direction) <= Capacity()) {
    other_end += direction;
    height += HeightOf(other_end);
  }
  first_visible_ = std::min(anchor, other_end);
  last_visible_ = std::max(anchor, other_end);
}

void TextFrame::LayoutFrameControls() {
  if (controls_.empty() || HasActiveItem()) return;
  // A control taller than the frame is cut, so that every control can be scrolled to.
  for (const auto& control : controls_) {
    control->SetDimensions(control->area().width,
                           control->IsShown() ? std::min(control->ControlHeight(), Capacity()) : 0);
  }
  FindVisibleControlRange(HeightBefore(count()) <= Capacity() ? 0 : first_visible_, kDown);

  if (focused() && !focused()->SetFocus(true)) DropFocus();
  if (!focus_) FocusVisible(first_visible_, kDown);
  if (focus_ && !IsVisible(*focus_)) {
    FindVisibleControlRange(*focus_, *focus_ < first_visible_ ? kDown : kUp);
  }

  for (int index = first_visible_, row = area().row; index <= last_visible_; ++index) {
    controls_[index]->SetPosition(controls_[index]->area().column, row);
    row += HeightOf(index);
  }
}

void TextFrame::Draw() {
  if (HasActiveItem()) return focused()->Draw();
  for (int index = first_visible_; index <= last_visible_; ++index) controls_[index]->Draw();
  DrawScrollBar();
}

void TextFrame::DrawScrollBar() const {
  const int rows = Capacity();
  const int total = HeightBefore(count());
  if (total <= rows) return;

  const int track = rows - 2;  // Between the arrows.
  // The thumb is to the track what the frame is to the controls, and always leaves it room to move.
  const int length = std::max(std::min(track * rows / total, track - 1), 1);
  const int travel = track - length;
  const int above = HeightBefore(first_visible_);
  const bool at_end = !FindShown(last_visible_ + 1, kDown);
  int offset = at_end ? travel : travel * above / (total - rows);
  // Only the ends of the list bring the thumb to an arrow.
  if (!at_end && above > 0 && travel >= 2) offset = std::clamp(offset, 1, travel - 1);
  const int start = area().row + 1 + offset;
  DrawScrollBarCells({area().right(), area().row, 1, rows}, start, start + length, attribute());
}

bool TextFrame::HandleAction(Action& action) {
  if (action.key()) return focused() && focused()->HandleAction(action);
  if (!action.ticks()) return false;
  bool handled = false;
  for (const auto& control : controls_) handled |= control->HandleAction(action);
  return handled;
}

bool TextFrame::Navigate(ActionKind kind) {
  // The control that refused the key may have changed a value on which others depend.
  LayoutFrameControls();
  if (!FindShown(0, kDown)) return false;
  switch (kind) {
    case ActionKind::Up:
    case ActionKind::Down:
      MoveFrameFocus(kind == ActionKind::Up ? kUp : kDown);
      return true;
    case ActionKind::PageUp:
    case ActionKind::PageDown:
      TurnPage(kind == ActionKind::PageUp ? kUp : kDown);
      return true;
    case ActionKind::Home:
    case ActionKind::End: {
      const Direction direction = kind == ActionKind::Home ? kUp : kDown;
      do {
        TurnPage(direction);
      } while (Edge(direction) != End(direction));
      return true;
    }
    default:
      return false;
  }
}

// Within the visible range if possible, else by scrolling one control, else by wrapping round.
void TextFrame::MoveFrameFocus(Direction direction) {
  const auto back = static_cast<Direction>(-direction);
  if (focus_ && FocusVisible(*focus_ + direction, direction)) return;

  if (const std::optional<int> next = FindShown(Edge(direction) + direction, direction)) {
    FindVisibleControlRange(*next, back);
    FocusFrameControl(*next);
  } else {
    FindVisibleControlRange(End(back), direction);
    FocusVisible(End(back), direction);
  }
  if (focus_ && !IsVisible(*focus_)) DropFocus();
}

void TextFrame::TurnPage(Direction direction) {
  const auto back = static_cast<Direction>(-direction);
  if (Edge(direction) != End(direction)) {
    FindVisibleControlRange(Edge(direction) + direction, direction);
    if (Edge(direction) == End(direction)) FindVisibleControlRange(End(direction), back);
  }
  if (!FocusVisible(Edge(direction), back)) DropFocus();
}

}  // namespace textui
