#include "engine/textui/objects/popup_list.h"

#include <algorithm>

#include "engine/textui/input/key_actions.h"
#include "engine/textui/screen/glyphs.h"
#include "engine/textui/screen/scroll_bar.h"
#include "engine/textui/screen/text_layout.h"

namespace textui {
namespace {

constexpr int kPadding = 4;  // The frame and a blank, on both sides.
constexpr int kEntryScreenMargin = 6;
constexpr int kTitleScreenMargin = 12;
constexpr int kTitlePadding = 7;

}  // namespace

bool PopupList::Entry::IsHidden() const {
  return state == SelectionItemState::KeyOnly || state == SelectionItemState::NotSelectable;
}

bool PopupList::Entry::IsSelectable() const {
  return !separator && !IsHidden() && state != SelectionItemState::Disabled;
}

PopupList::PopupList(Mode mode)
    : TextPopup(mode == Mode::Items ? Style::Extended : Style::Plain), mode_(mode) {}

void PopupList::SetItems(TextView title_text, TextView legend, std::vector<Entry> entries) {
  if (!entries_.empty()) restorer_.Rewind();
  entries_ = std::move(entries);
  const TextScreen& screen = TheTextScreen();
  SetTitle(Text(CutToWidth(title_text, screen.columns() - kTitleScreenMargin)));
  SetLegend(legend);

  int width = 0;
  shown_count_ = 0;
  for (const Entry& entry : entries_) {
    if (entry.IsHidden()) break;
    ++shown_count_;
    width = std::max(width, TextColumns(entry.text));
  }
  width = std::min(width, screen.columns() - kEntryScreenMargin);
  if (!title().empty()) width = std::max(width, TextColumns(title()) + kTitlePadding);
  if (!legend.empty()) width = std::max(width, WidestLine(legend) + kPadding);

  const int rows = std::min(shown_count_, std::max(screen.rows() - kScreenMargin - 2, 1));
  const int scroll_bar = rows < shown_count_ ? 1 : 0;
  Place(width + kPadding + scroll_bar, rows + 2);
  Select(selected_);
}

std::optional<int> PopupList::selected() const {
  if (selected_ < shown_count_ && entries_[selected_].IsSelectable()) return selected_;
  return std::nullopt;
}

void PopupList::SelectFrom(int index, int direction) {
  for (int tried = 0; tried < shown_count_; ++tried, index += direction) {
    if (index < 0) index = shown_count_ - 1;
    if (index >= shown_count_) index = 0;
    if (!entries_[index].IsSelectable()) continue;
    selected_ = index;
    return;
  }
}

bool PopupList::HandleAction(Action& action) {
  if (!action.key()) return false;
  const int page = mode_ == Mode::Options ? VisibleRows() - 1 : 0;
  switch (action.Kind()) {
    case ActionKind::Up:
      SelectFrom(selected_ - 1, -1);
      break;
    case ActionKind::Down:
      SelectFrom(selected_ + 1, 1);
      break;
    case ActionKind::PageUp:
      Select(std::max(selected_ - page, 0));
      break;
    case ActionKind::PageDown:
      Select(std::min(selected_ + page, shown_count_ - 1));
      break;
    case ActionKind::Select:
      if (selected()) outcome_ = Outcome{selected_};
      break;
    case ActionKind::Escape:
      outcome_ = Outcome{};
      break;
    default:
      ChooseByKey(*action.key());
  }
  return true;
}

void PopupList::ChooseByKey(const KeyRecord& key) {
  const int count = entries_.size();
  for (int offset = 0; offset < count; ++offset) {
    const int index = (selected_ + offset) % count;
    const Entry& entry = entries_[index];
    const bool choosable = entry.IsSelectable() || entry.state == SelectionItemState::KeyOnly;
    if (!choosable || entry.key == KeyEntry{} || !KeyMatches(key, entry.key)) continue;
    if (entry.IsSelectable()) selected_ = index;
    outcome_ = Outcome{index};
    return;
  }
}

void PopupList::Draw() {
  TextPopup::Draw();
  FollowSelection();
  if (HasScrollBar()) DrawScrollBar();
  for (int row = 0; row < VisibleRows(); ++row) DrawEntry(first_visible_ + row);
}

// One step past the window scrolls by a line; a jump puts the selection at the top.
void PopupList::FollowSelection() {
  const int just_below = first_visible_ + VisibleRows();
  if (selected_ == just_below) {
    ++first_visible_;
  } else if (selected_ > just_below && selected_ + VisibleRows() > shown_count_) {
    first_visible_ = selected_ - VisibleRows() + 1;
  } else if (selected_ > just_below || selected_ < first_visible_) {
    first_visible_ = selected_;
  }
  first_visible_ = std::clamp(first_visible_, 0, shown_count_ - VisibleRows());
}

void PopupList::DrawScrollBar() const {
  const CellRect box = area();
  const auto thumb_row = [&](int index) {
    return box.row + 2 + VisibleRows() * index / shown_count_;
  };
  const int thumb_start = thumb_row(first_visible_);
  const int thumb_end = thumb_row(first_visible_ + VisibleRows() - 1);
  DrawScrollBarCells({box.right() - 2, box.row + 1, 1, VisibleRows()}, thumb_start, thumb_end,
                     attribute());
}

void PopupList::DrawEntry(int index) const {
  const CellRect box = area();
  const Entry& entry = entries_[index];
  if (entry.separator) {
    // The line stops short of the scroll bar.
    TheTextScreen().DrawRule(box.column, RowOf(index), box.width - (HasScrollBar() ? 2 : 0),
                             glyph::kLeftTee,
                             HasScrollBar() ? glyph::kHorizontal : glyph::kRightTee);
    return;
  }
  CellColour colours = index == selected_ ? kWhite : attribute();
  if (!entry.IsSelectable()) colours = WithForeground(attribute(), kLightGrey);
  const int room = box.width - kPadding - (HasScrollBar() ? 1 : 0);
  TheTextScreen().DrawText(box.column + 2, RowOf(index), CutToWidth(entry.text, room), colours);
}

}  // namespace textui
