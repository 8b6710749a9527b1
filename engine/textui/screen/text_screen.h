#pragma once

#include <memory>
#include <span>

#include "engine/textui/screen/screen_cells.h"
#include "platform/protocols/dialog_records.h"
#include "platform/protocols/screen_size.h"
#include "platform/text.h"

namespace textui {

using SavedScreen = std::unique_ptr<ScreenCells>;

// The shadow of the text console that everything draws into. Drawing marks nothing: whoever
// draws calls MarkRowsChanged, then FlushScreenRows, which sends only what the console lacks.
// All drawing is clipped to the screen.
class TextScreen {
 public:
  TextScreen();

  // The published geometry, limited to what the buffer holds.
  int columns() const;
  int rows() const;
  void SetSize(uint64_t columns, uint64_t rows);
  ScreenSizeProtocol& size_interface() { return size_; }

  // Blanks the buffer; the console is not touched.
  void ResetTextScreen();
  // Blanks the buffer and the console, and marks every row.
  void ClearTextScreen();
  // Forgets what the console shows, after something else drew on it.
  void InvalidateConsoleImage();

  SavedScreen SaveTextScreen() const;
  // Puts a saved screen back and rewrites the whole console. Null does nothing.
  void RestoreTextScreen(SavedScreen saved);
  // Puts saved cells back into the buffer and marks every row, without flushing.
  void CopyFrom(const ScreenCells& saved);

  void MarkRowsChanged(int first_row, int last_row);
  void MarkAllRowsChanged() { MarkRowsChanged(0, rows() - 1); }
  void FlushScreenRows();

  // Obeys colour escapes. A text that passes the last column continues on the next row.
  void DrawText(int column, int row, TextView text, CellColour attribute);
  // Within [start_column, end_column); only a centred text is cut to fit.
  void DrawTextAligned(int start_column, int end_column, int row, TextAlignment alignment,
                       TextView text, CellColour attribute);
  // Wraps to the area's width and draws as many lines as the area has rows.
  void DrawWrappedText(CellRect area, TextView text, CellColour attribute);
  // White on black; `cell` is row * columns() + column.
  void SetScreenCell(char16_t character, int cell);
  // Never touches the last row or column of the screen.
  void FillArea(CellRect area, CellColour attribute);
  // A horizontal line, and a single-line frame, in the colours that the cells have.
  void DrawRule(int column, int row, int width, char16_t left_end, char16_t right_end);
  void DrawBox(CellRect area);
  void DrawShadowBox(CellRect area, CellColour attribute, bool with_frame, bool with_shadow);

  // The cells of the screen at its current size.
  std::span<Cell> cells() { return std::span(active_).first(rows() * columns()); }
  std::span<Cell> Row(int row) { return cells().subspan(row * columns(), columns()); }

 private:
  ScreenSizeProtocol size_{nullptr, kMaxRows, kMaxColumns};
  ScreenCells active_;
  ScreenCells console_image_;
  int first_changed_row_ = kMaxRows;
  int last_changed_row_ = -1;
};

TextScreen& TheTextScreen();

}  // namespace textui
