#include "engine/textui/screen/text_screen.h"

#include <algorithm>

#include "engine/textui/screen/colour_escape.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/console_writer.h"
#include "engine/textui/screen/glyphs.h"
#include "engine/textui/screen/text_layout.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace textui {
namespace {

constexpr Cell kUnknownCell = {0, 0};
constexpr int kShadowColumns = 2;
constexpr int kShadowRows = 1;

}  // namespace

TextScreen& TheTextScreen() { return Singleton<TextScreen>(); }

TextScreen::TextScreen() { InvalidateConsoleImage(); }

int TextScreen::columns() const { return std::clamp<uint64_t>(size_.columns, 1, kMaxColumns); }

int TextScreen::rows() const { return std::clamp<uint64_t>(size_.rows, 1, kMaxRows); }

void TextScreen::SetSize(uint64_t columns, uint64_t rows) {
  size_.columns = columns;
  size_.rows = rows;
}

void TextScreen::ResetTextScreen() { active_.fill(Cell{}); }

void TextScreen::ClearTextScreen() {
  ResetTextScreen();
  ResetConsole();
  if (auto* console = SystemTable().ConOut) {
    ShowIfPossible(console->SetAttribute(console, kDefaultColour));
    ShowIfPossible(console->ClearScreen(console));
  }
  InvalidateConsoleImage();
  MarkAllRowsChanged();
}

void TextScreen::InvalidateConsoleImage() { console_image_.fill(kUnknownCell); }

SavedScreen TextScreen::SaveTextScreen() const { return std::make_unique<ScreenCells>(active_); }

void TextScreen::RestoreTextScreen(SavedScreen saved) {
  if (!saved) return;
  CopyFrom(*saved);
  InvalidateConsoleImage();
  FlushScreenRows();
}

void TextScreen::CopyFrom(const ScreenCells& saved) {
  active_ = saved;
  MarkAllRowsChanged();
}

void TextScreen::MarkRowsChanged(int first_row, int last_row) {
  first_changed_row_ = std::min({first_changed_row_, first_row, last_row});
  last_changed_row_ = std::max({last_changed_row_, first_row, last_row});
}

void TextScreen::FlushScreenRows() {
  auto* console = SystemTable().ConOut;
  if (!console) return;

  ConsoleWriter writer(*console);
  const int last_row = std::min(last_changed_row_, rows() - 1);
  for (int row = std::max(first_changed_row_, 0); row <= last_row; ++row) {
    const std::span<Cell> wanted = Row(row);
    const std::span<Cell> shown = std::span(console_image_).subspan(row * columns(), columns());
    // Writing the bottom right cell would scroll the console.
    writer.WriteRow(row, wanted.first(row == rows() - 1 ? columns() - 1 : columns()), shown);
    std::copy(wanted.begin(), wanted.end(), shown.begin());
  }
  first_changed_row_ = kMaxRows;
  last_changed_row_ = -1;
}

void TextScreen::DrawText(int column, int row, TextView text, CellColour attribute) {
  const size_t width = TextColumns(text);
  if (column < 0 || row < 0 || row >= rows() || width == 0) return;

  const std::span<Cell> screen = cells();
  size_t at = row * columns() + column;
  if (attribute != kKeepColour) {
    for (size_t i = at; i < std::min(at + width, screen.size()); ++i) {
      screen[i].attribute = attribute;
    }
  }

  CellColour current = attribute;
  const auto put = [&](char16_t character) {
    if (at >= screen.size()) return;
    screen[at].character = character;
    if (current != kKeepColour) screen[at].attribute = current;
    ++at;
  };
  while (!text.empty()) {
    if (const auto escape = ParseAnsiColourEscape(text)) {
      current = escape->ApplyTo(attribute);
      text.remove_prefix(escape->length);
      continue;
    }
    const char16_t character = text.front();
    text.remove_prefix(1);
    if (character == efi::kNarrowChar || character == efi::kWideChar) continue;
    put(character);
    if (IsWideChar(character)) put(u' ');
  }
}

void TextScreen::DrawTextAligned(int start_column, int end_column, int row, TextAlignment alignment,
                                 TextView text, CellColour attribute) {
  const int room = end_column - start_column;
  const int spare = std::max(room - TextColumns(text), 0);
  if (alignment == TextAlignment::Centre) {
    DrawText(start_column + spare / 2, row, CutToWidth(text, room), attribute);
  } else {
    DrawText(start_column + (alignment == TextAlignment::Right ? spare : 0), row, text, attribute);
  }
}

void TextScreen::DrawWrappedText(CellRect area, TextView text, CellColour attribute) {
  int row = area.row;
  for (const Text& line : WrapTextForDrawing(text, area.width)) {
    if (row >= area.bottom()) return;
    DrawText(area.column, row++, line, attribute);
  }
}

void TextScreen::SetScreenCell(char16_t character, int cell) {
  if (cell >= 0 && cell < rows() * columns()) active_[cell] = {character, kWhite};
}

void TextScreen::FillArea(CellRect area, CellColour attribute) {
  const int left = std::max(area.column, 0);
  const int right = std::min(area.right(), columns() - 1);
  if (left >= right) return;

  for (int row = std::max(area.row, 0); row < std::min(area.bottom(), rows() - 1); ++row) {
    const int first = row * columns() + left;
    // A wide character just left of the area would lose its right half.
    if (left > 0 && IsWideChar(active_[first - 1].character)) active_[first - 1].character = u' ';
    std::fill_n(&active_[first], right - left, Cell{u' ', attribute});
  }
}

void TextScreen::DrawRule(int column, int row, int width, char16_t left_end, char16_t right_end) {
  DrawText(column, row, left_end + Repeated(glyph::kHorizontal, width - 2) + right_end,
           kKeepColour);
}

void TextScreen::DrawBox(CellRect area) {
  if (area.height <= 0) return;
  DrawRule(area.column, area.row, area.width, glyph::kTopLeft, glyph::kTopRight);
  DrawRule(area.column, area.bottom() - 1, area.width, glyph::kBottomLeft, glyph::kBottomRight);
  for (int row = area.row + 1; row < area.bottom() - 1; ++row) {
    for (int column : {area.column, area.right() - 1}) {
      DrawText(column, row, TextView(&glyph::kVertical, 1), kKeepColour);
    }
  }
}

void TextScreen::DrawShadowBox(CellRect area, CellColour attribute, bool with_frame,
                               bool with_shadow) {
  if (with_shadow) {
    FillArea({area.column + kShadowColumns, area.row + kShadowRows, area.width, area.height},
             kKeepColour);
  }
  FillArea(area, attribute);
  if (with_frame && area.width > 0) DrawBox(area);
}

}  // namespace textui
