#pragma once

#include "platform/efi/system_table.h"
#include "platform/efi/text_output.h"
#include "platform/text.h"
#include "tests/host/fake/display.h"
#include "tests/host/fake/service.h"

namespace fake {

// The console output as a grid of cells, apart from the Display. Mode 0 is 80 x 25, mode 1 is
// refused, mode 2 is 100 x 31. It wraps and scrolls as a real one does, and as a real one it
// centres its grid on the display mode that the firmware started in: setting a mode of its own
// puts the display back in that one.
class TextConsole : public Service<TextConsole> {
 public:
  struct Cell {
    bool operator==(const Cell&) const = default;

    char16_t character = u' ';  // 0 in the second cell of a wide character.
    uint8_t attribute = 0x07;
  };
  struct Write {
    size_t column, row;
    Text text;
  };
  struct Size {
    size_t columns, rows;
  };

  void Install(efi::SystemTable& system);

  size_t columns() const { return modes[mode_.Mode].columns; }
  size_t rows() const { return modes[mode_.Mode].rows; }
  const std::vector<Cell>& cells() const { return cells_; }
  Cell At(size_t column, size_t row) const { return cells_.at(row * columns() + column); }
  Text Row(size_t row) const;
  bool Shows(TextView text) const;

  // The whole screen in UTF-8, without blanks at the ends of rows.
  std::string Dump() const;

  // Where the cells stand on the picture, in whatever mode the display is now: cells of 8 x 19
  // pixels in a grid centred on the mode that the console laid out for.
  Display::Area PixelsOf(size_t column, size_t row, size_t columns, size_t rows) const;

  // A test may change the modes before one is set, and clear the writes.
  std::vector<Size> modes = {{80, 25}, {0, 0}, {100, 31}};
  std::vector<Write> writes;

 private:
  void Put(char16_t character);
  void NewLine();

  Status Reset(bool verify);
  Status OutputString(const char16_t* text);
  Status TestString(const char16_t* text);
  Status QueryMode(size_t mode, size_t* columns, size_t* rows);
  Status SetMode(size_t mode);
  Status SetAttribute(size_t attribute);
  Status ClearScreen();
  Status SetCursorPosition(size_t column, size_t row);
  Status EnableCursor(bool visible);

  std::vector<Cell> cells_;
  efi::SimpleTextOutputMode mode_{.Attribute = 0x07};
  efi::SimpleTextOutputProtocol protocol_{};
};

std::string ToUtf8(TextView text);

}  // namespace fake
