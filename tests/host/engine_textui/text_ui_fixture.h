#pragma once

#include "tests/host/board/board_fixture.h"

// The reference board with the driver's strings registered and a 100 x 31 text screen.
class TextUiTest : public BoardTest {
 protected:
  TextUiTest();

  // A new string of the engine's package.
  static uint16_t AddString(TextView text);

  // What the console shows from this cell on.
  std::string TextAt(size_t column, size_t row, size_t length);
  uint8_t AttributeAt(size_t column, size_t row) { return console().At(column, row).attribute; }
  size_t Count(char16_t character, uint8_t attribute);

  // The rectangle as it is shown, a line to a row, without trailing blanks and after a newline.
  std::string Picture(size_t column, size_t row, size_t width, size_t height);
};
