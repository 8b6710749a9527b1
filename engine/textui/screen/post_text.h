#pragma once

#include "engine/textui/screen/screen_cells.h"
#include "platform/text.h"

namespace textui {

// The window of the text screen in which POST messages scroll.
class PostTextWindow {
 public:
  // Puts the window and the cursor back at the top left corner, 80 columns by rows 0 to 24.
  void Reset();

  // Prints at the cursor. Windowed text wraps at the window's edge and ends its line; other text
  // wraps at the screen's edge and leaves the cursor behind it. Nothing reaches the console before
  // the first ReserveTextRows.
  void PrintPostText(TextView text, bool windowed);
  void ScrollPostText();

  // Keeps the top rows free for the logo (first call only) and shows what was printed.
  void ReserveTextRows(int count);

  // Lays the printed rows out for fewer columns; the caller then changes the screen size.
  void NarrowTextScreen(int new_columns);

  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }
  void SetCursor(int column, int row);

  CellColour attribute() const { return attribute_; }
  void set_attribute(CellColour attribute) { attribute_ = attribute; }

 private:
  static constexpr int kBottomRow = 24;    // Inclusive.
  static constexpr int kRightColumn = 80;  // Exclusive.

  int BottomRow() const;
  int RightColumn() const;
  void MovePrintedRowsBelow(int row);

  int top_row_ = 0;
  int cursor_column_ = 0;
  int cursor_row_ = 0;
  CellColour attribute_ = kDefaultColour;
  bool shown_ = false;
};

PostTextWindow& PostText();

}  // namespace textui
