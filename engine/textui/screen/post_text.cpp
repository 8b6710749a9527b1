#include "engine/textui/screen/post_text.h"

#include <algorithm>

#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/singleton.h"

namespace textui {
namespace {

// Takes the line break off the front of `text`. False for a lone CR, which stays on its row.
bool TakeLineBreak(TextView& text) {
  const bool carriage_return = text.starts_with(u'\r');
  if (carriage_return) text.remove_prefix(1);
  const bool line_feed = text.starts_with(u'\n');
  if (line_feed) text.remove_prefix(1);
  return line_feed || !carriage_return;
}

}  // namespace

PostTextWindow& PostText() { return Singleton<PostTextWindow>(); }

void PostTextWindow::Reset() {
  top_row_ = 0;
  SetCursor(0, 0);
}

void PostTextWindow::SetCursor(int column, int row) {
  cursor_column_ = column;
  cursor_row_ = row;
}

int PostTextWindow::BottomRow() const { return std::min(kBottomRow, TheTextScreen().rows() - 1); }

int PostTextWindow::RightColumn() const {
  return std::min(kRightColumn, TheTextScreen().columns());
}

void PostTextWindow::PrintPostText(TextView text, bool windowed) {
  TextScreen& screen = TheTextScreen();
  if (windowed && cursor_row_ > BottomRow()) {
    ScrollPostText();
    SetCursor(0, BottomRow());
  }

  const int limit = windowed ? RightColumn() : screen.columns();
  int row = cursor_row_;
  size_t drawn = 0;
  for (int column = cursor_column_;; column = 0) {
    if (windowed && row >= screen.rows()) {
      ScrollPostText();
      row = screen.rows() - 1;
    }
    const TextView piece = text.substr(0, text.find_first_of(u"\r\n"));
    drawn = FitTextToWidth(piece, limit - column);
    if (drawn == 0 && column == 0) drawn = std::min<size_t>(piece.size(), 1);
    screen.DrawText(column, row, piece.substr(0, drawn), attribute_);
    text.remove_prefix(drawn);
    if (text.empty()) break;
    if (TakeLineBreak(text)) ++row;
  }

  if (shown_) {
    screen.MarkRowsChanged(top_row_, row);
    screen.FlushScreenRows();
  }
  if (windowed) return SetCursor(0, row + 1);
  if (row > BottomRow()) ScrollPostText();
  SetCursor(static_cast<int>(drawn), std::min(row, BottomRow()));
}

void PostTextWindow::ScrollPostText() {
  if (top_row_ >= BottomRow()) return;
  TextScreen& screen = TheTextScreen();
  for (int row = top_row_; row < BottomRow(); ++row) {
    std::copy_n(screen.Row(row + 1).begin(), RightColumn(), screen.Row(row).begin());
  }
  for (Cell& cell : screen.Row(BottomRow()).first(RightColumn())) cell.character = u' ';
}

void PostTextWindow::ReserveTextRows(int count) {
  TextScreen& screen = TheTextScreen();
  if (!shown_) MovePrintedRowsBelow(std::clamp(count, 0, screen.rows() - 1));
  shown_ = true;
  if (cursor_row_ <= top_row_) return;
  screen.MarkRowsChanged(top_row_, cursor_row_ - 1);
  screen.FlushScreenRows();
}

void PostTextWindow::MovePrintedRowsBelow(int row) {
  TextScreen& screen = TheTextScreen();
  const int end = std::min(cursor_row_, screen.rows());
  // When not everything fits, the oldest rows are lost.
  const int kept = std::min(end, screen.rows() - row);
  const int distance = row - (end - kept);
  for (int from = end - 1; distance > 0 && from >= end - kept; --from) {
    const std::span<Cell> cells = screen.Row(from);
    std::copy(cells.begin(), cells.end(), screen.Row(from + distance).begin());
    std::fill(cells.begin(), cells.end(), Cell{});
  }
  top_row_ = row;
  cursor_row_ = end + distance;
}

void PostTextWindow::NarrowTextScreen(int new_columns) {
  TextScreen& screen = TheTextScreen();
  if (new_columns <= 0 || new_columns >= screen.columns()) return;

  const int printed = std::min(cursor_row_, screen.rows());
  const std::span<Cell> cells = screen.cells();
  for (int row = 1; row < printed; ++row) {
    std::copy_n(screen.Row(row).begin(), new_columns, cells.begin() + row * new_columns);
  }
  const int freed = (screen.columns() - new_columns) * printed;
  for (Cell& cell : cells.subspan(printed * new_columns, freed)) cell.character = u' ';
}

}  // namespace textui
