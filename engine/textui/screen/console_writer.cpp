#include "engine/textui/screen/console_writer.h"

#include <algorithm>
#include <array>

#include "engine/textui/screen/text_layout.h"

namespace textui {
namespace {

using Cells = std::span<const Cell>;

// Skipping fewer unchanged cells than this costs more in cursor moves than it saves.
constexpr size_t kShortRun = 10;

size_t CellsTaken(const Cell& cell) { return IsWideChar(cell.character) ? 2 : 1; }

// The leading cells that share one attribute, whole characters only.
Cells FirstRun(Cells cells) {
  size_t length = 0;
  while (length < cells.size() && cells[length].attribute == cells.front().attribute) {
    length += CellsTaken(cells[length]);
  }
  return cells.first(std::min(length, cells.size()));
}

// What to do with the front of a run.
struct Stretch {
  size_t length;
  bool write;
};

Stretch TrimRun(Cells run, Cells shown) {
  const auto same_attribute = [](Cell a, Cell b) { return a.attribute == b.attribute; };
  if (run.size() <= kShortRun ||
      !std::equal(run.begin(), run.end(), shown.begin(), same_attribute)) {
    return {run.size(), true};
  }

  size_t first_change = run.size();
  size_t change_end = 0;
  bool halved = false;  // The last character written destroyed half of a wide one on the console.
  for (size_t at = 0, next = 0; at < run.size(); at = next) {
    next = std::min(at + CellsTaken(run[at]), run.size());
    if (run[at].character == shown[at].character && !halved) continue;
    first_change = std::min(first_change, at);
    change_end = next;
    halved = IsWideChar(shown[next - 1].character);
  }

  if (first_change > kShortRun) return {first_change, false};
  return {run.size() - change_end >= kShortRun ? change_end : run.size(), true};
}

}  // namespace

void ConsoleWriter::WriteRow(int row, Cells wanted, Cells shown) {
  if (std::equal(wanted.begin(), wanted.end(), shown.begin())) return;
  ShowIfPossible(console_.EnableCursor(&console_, false));

  for (size_t column = 0; column < wanted.size();) {
    const Cells run = FirstRun(wanted.subspan(column));
    const Stretch stretch = TrimRun(run, shown.subspan(column));
    if (stretch.write) WriteRun({static_cast<int>(column), row}, run.first(stretch.length));
    column += stretch.length;
  }
}

void ConsoleWriter::WriteRun(Position start, Cells run) {
  std::array<char16_t, kMaxColumns + 1> text{};
  size_t length = 0;
  for (size_t at = 0; at < run.size(); at += CellsTaken(run[at])) {
    // Half a character at the row's end, or a control character, would move the cursor on.
    const bool printable = at + CellsTaken(run[at]) <= run.size() && run[at].character >= u' ';
    text[length++] = printable ? run[at].character : u' ';
  }

  if (attribute_ != run.front().attribute)
    ShowIfPossible(console_.SetAttribute(&console_, run.front().attribute));
  attribute_ = run.front().attribute;
  if (cursor_ != start)
    ShowIfPossible(console_.SetCursorPosition(&console_, start.column, start.row));
  ShowIfPossible(console_.OutputString(&console_, text.data()));

  // Consoles disagree on how far a wide character moves the cursor.
  cursor_.reset();
  if (length == run.size()) cursor_ = Position{start.column + static_cast<int>(length), start.row};
}

}  // namespace textui
