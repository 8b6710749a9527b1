#include "engine/textui/screen/text_layout.h"

#include <algorithm>

#include "engine/core/strings/text_metrics.h"
#include "engine/textui/screen/colour_escape.h"

namespace textui {
namespace {

int CharacterColumns(char16_t character) { return TextColumns(TextView(&character, 1)); }

// Takes the next line off the front of a piece that holds no line break.
TextView TakeLine(TextView& piece, int width) {
  size_t length = piece.size();
  size_t dropped = 0;
  if (TextColumns(piece) > width) {
    length = std::max<size_t>(FitTextToWidth(piece, width), 1);
    const size_t space = piece.substr(0, length).rfind(u' ');
    if (space != TextView::npos && space > 0) {
      length = space;
      dropped = 1;
    }
  }
  const TextView line = piece.substr(0, length);
  piece.remove_prefix(std::min(length + dropped, piece.size()));
  return line;
}

}  // namespace

int TextColumns(TextView text) { return static_cast<int>(engine::GetTextWidthInCells(text)); }

int WidestLine(TextView text) { return static_cast<int>(engine::GetMultiLineWidthInCells(text)); }

bool IsWideChar(char16_t character) { return CharacterColumns(character) == 2; }

size_t FitTextToWidth(TextView text, int columns) {
  size_t count = 0;
  for (char16_t character : text) {
    columns -= CharacterColumns(character);
    if (columns < 0) break;
    ++count;
  }
  return count;
}

TextView CutToWidth(TextView text, int columns) {
  return text.substr(0, FitTextToWidth(text, columns));
}

Text Abbreviate(TextView text, int limit, int kept) {
  if (TextColumns(text) <= limit) return Text(text);
  return Text(CutToWidth(text, kept)) + u"...";
}

Text Padded(TextView text) { return u' ' + Text(text) + u' '; }

Text Repeated(char16_t character, int count) { return Text(std::max(count, 0), character); }

std::vector<Text> WrapText(TextView text, int width) {
  std::vector<Text> lines;
  Text carried_escape;
  for (TextView piece : engine::SplitLines(text)) {
    do {
      const TextView line = TakeLine(piece, width);
      lines.push_back(line.starts_with(kEscapeStart) ? Text(line) : carried_escape + Text(line));
      KeepLastColourEscape(line, carried_escape);
    } while (!piece.empty());
  }
  return lines;
}

int CountWrappedLines(TextView text, int width) {
  return std::max(static_cast<int>(WrapText(text, width).size()), 1);
}

std::vector<Text> WrapTextForDrawing(TextView text, int width) {
  std::vector<Text> rows;
  bool follows_row = false;
  for (Text& line : WrapText(text, width)) {
    follows_row = !(follows_row && line.empty());
    if (follows_row) rows.push_back(std::move(line));
  }
  return rows;
}

}  // namespace textui
