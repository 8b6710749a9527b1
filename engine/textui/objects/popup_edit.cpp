#include "engine/textui/objects/popup_edit.h"

#include <algorithm>

#include "engine/textui/input/input_poller.h"
#include "engine/textui/screen/colour_escape.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/text_layout.h"

namespace textui {
namespace {

constexpr int kPadding = 4;  // The frame and a blank, on both sides.
constexpr int kTitleIndent = 2;

}  // namespace

PopupEdit::PopupEdit(TextView title_text, TextEditor editor)
    : TextPopup(Style::Plain, StripEscapes(title_text)), editor_(std::move(editor)) {
  const int max_length = editor_.max_length();
  const int width = std::min(std::max(TextColumns(title()), max_length) + kPadding,
                             std::max(TheTextScreen().columns() - kScreenMargin, kPadding));
  title_rows_ = CountWrappedLines(title(), width - kTitleIndent - 1);
  const int text_rows = max_length / (width - 2) + 1;
  Place(width, title_rows_ + text_rows + 1);
}

std::optional<SecretText> PopupEdit::Run() {
  const CursorVisibilityGuard cursor;
  InputPoller poller;
  while (state_ == State::Editing) {
    Draw();
    Action action = poller.WaitForAction();
    HandleAction(action);
  }
  if (state_ == State::Cancelled) return std::nullopt;
  return editor_.text();
}

void PopupEdit::DrawTitle(int row) const {
  TheTextScreen().DrawWrappedText(
      {area().column + kTitleIndent, row, area().width - kTitleIndent - 1, title_rows_}, title(),
      kKeepColour);
}

void PopupEdit::Draw() {
  TextPopup::Draw();
  const CellRect field = {area().column + 1, area().row + title_rows_, area().width - 2,
                          std::max(area().height - title_rows_ - 1, 1)};
  std::vector<Text> lines = WrapText(editor_.Echo(), field.width);
  if (lines.empty() || TextColumns(lines.back()) >= field.width) lines.push_back({});

  // The end of the text, where the typing goes on, always shows.
  int row = field.row;
  for (const Text& line : std::span(lines).last(std::min<size_t>(lines.size(), field.height))) {
    TheTextScreen().DrawText(field.column, row++, line, attribute());
  }
  TheTextScreen().FlushScreenRows();
  ShowConsoleCursor(field.column + TextColumns(lines.back()), row - 1, attribute(), true);
}

bool PopupEdit::HandleAction(Action& action) {
  const ActionKind kind = action.Kind();
  const bool clicked_away = action.IsMouseOutside(area()) &&
                            (kind == ActionKind::MouseClick || kind == ActionKind::Select);
  if (kind == ActionKind::Escape || clicked_away) {
    state_ = State::Cancelled;
  } else if (kind == ActionKind::Select) {
    state_ = State::Accepted;
  } else if (action.key()) {
    editor_.HandleKey(*action.key(), kind);
  }
  return action.key() || action.mouse();
}

}  // namespace textui
