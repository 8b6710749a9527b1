/*
 * Plays the firmware's text output on a grid of cells in memory, so that tests can read back what
 * was printed. Install hooks it into the system table; from then on OutputString logs the call,
 * acts on control characters and passes the rest to Put, which wraps at the right edge and scrolls
 * through NewLine. The cursor, the attribute and the mode number live in the protocol's own mode
 * record, and the size of the grid is looked up through that number. A change of mode must
 * therefore lay the cells out anew, which SetMode does by way of ClearScreen.
 */
#include "tests/host/fake/text_console.h"

#include <algorithm>

#include "platform/services.h"
#include "tests/host/fake/display.h"

namespace fake {

void TextConsole::Install(efi::SystemTable& system) {
  protocol_ = {FAKE_MEMBER(TextConsole::Reset),        FAKE_MEMBER(TextConsole::OutputString),
               FAKE_MEMBER(TextConsole::TestString),   FAKE_MEMBER(TextConsole::QueryMode),
               FAKE_MEMBER(TextConsole::SetMode),      FAKE_MEMBER(TextConsole::SetAttribute),
               FAKE_MEMBER(TextConsole::ClearScreen),  FAKE_MEMBER(TextConsole::SetCursorPosition),
               FAKE_MEMBER(TextConsole::EnableCursor), &mode_};
  // Starts in the last mode, 100 x 31 by default. This also allocates the cells, of which there
  // are none before.
  IgnoreStatus(SetMode(modes.size() - 1),
               "the fake goes on whatever this returns, as the firmware does");
  system.ConOut = system.StdErr = &protocol_;
  IgnoreStatus(InstallProtocol(system.ConsoleOutHandle, protocol_),
               "the fake goes on whatever this returns, as the firmware does");
  system.StandardErrorHandle = system.ConsoleOutHandle;
}

Text TextConsole::Row(size_t row) const {
  Text text;
  for (size_t column = 0; column < columns(); ++column) {
    // The 0 in the second cell of a wide character is left out, so an index into the text can be
    // smaller than the column.
    if (const char16_t character = At(column, row).character) text += character;
  }
  return text;
}

bool TextConsole::Shows(TextView text) const {
  for (size_t row = 0; row < rows(); ++row) {
    if (Row(row).find(text) != Text::npos) return true;
  }
  return false;
}

std::string TextConsole::Dump() const {
  std::string screen;
  for (size_t row = 0; row < rows(); ++row) {
    const Text text = Row(row);
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // line.
    screen += ToUtf8(TextView(text).substr(0, text.find_last_not_of(u' ') + 1)) + '\n';
  }
  return screen;
}

Display::Area TextConsole::PixelsOf(size_t column, size_t row, size_t columns, size_t rows) const {
  const Display::Size layout = Display::Get().console_layout();
  // A grid larger than the layout gets a margin of 0 rather than an unsigned wrap. 100 columns of
  // 8 pixels on a width of 1024 get (1024 - 800) / 2 = 112.
  const auto margin = [](size_t outer, size_t inner) {
    return (outer - std::min(outer, inner)) / 2;
  };
  const size_t left = margin(layout.width, this->columns() * efi::kGlyphWidth);
  const size_t top = margin(layout.height, this->rows() * efi::kGlyphHeight);
  return {left + column * efi::kGlyphWidth, top + row * efi::kGlyphHeight,
          columns * efi::kGlyphWidth, rows * efi::kGlyphHeight};
}

void TextConsole::Put(char16_t character) {
  cells_[mode_.CursorRow * columns() + mode_.CursorColumn] = {
      character, static_cast<uint8_t>(mode_.Attribute)};
  // Wraps as soon as the last column is filled, so the next Put finds the cursor inside the grid.
  if (static_cast<size_t>(++mode_.CursorColumn) < columns()) return;
  mode_.CursorColumn = 0;
  NewLine();
}

void TextConsole::NewLine() {
  if (static_cast<size_t>(++mode_.CursorRow) < rows()) return;
  // On the last row the cursor stays and the grid moves: the top row goes, and a blank one in the
  // current attribute comes in below.
  --mode_.CursorRow;
  cells_.erase(cells_.begin(), cells_.begin() + columns());
  cells_.resize(columns() * rows(), {u' ', static_cast<uint8_t>(mode_.Attribute)});
}

Status TextConsole::Reset(bool) {
  // Must come before SetMode, whose ClearScreen fills the grid with the current attribute.
  mode_.Attribute = Cell().attribute;
  return SetMode(0);
}

Status TextConsole::OutputString(const char16_t* text) {
  // Logged before the loop moves the cursor, so the entry tells where the text began.
  writes.push_back(
      {static_cast<size_t>(mode_.CursorColumn), static_cast<size_t>(mode_.CursorRow), text});
  for (const char16_t character : TextView(text)) {
    if (character == u'\r') {
      mode_.CursorColumn = 0;
    } else if (character == u'\n') {
      NewLine();
    } else if (character == u'\b') {
      // Subtracts 0 or 1: a backspace in column 0 stays there, and no cell is erased.
      mode_.CursorColumn -= mode_.CursorColumn > 0;
    } else if (character != efi::kNarrowChar && character != efi::kWideChar) {
      Put(character);
      if (Display::IsWide(character)) Put(0);
    }
  }
  return Status::Success;
}

Status TextConsole::TestString(const char16_t*) { return Status::Success; }

Status TextConsole::QueryMode(size_t mode, size_t* columns, size_t* rows) {
  if (mode >= modes.size() || modes[mode].columns == 0) return Status::Unsupported;
  *columns = modes[mode].columns;
  *rows = modes[mode].rows;
  return Status::Success;
}

Status TextConsole::SetMode(size_t mode) {
  if (mode >= modes.size() || modes[mode].columns == 0) return Status::Unsupported;
  mode_.MaxMode = modes.size();
  // ClearScreen sizes the grid by columns() and rows(), which read this number, so it is set
  // first.
  mode_.Mode = mode;
  Display::Get().ReturnToConsoleMode();
  return ClearScreen();
}

Status TextConsole::SetAttribute(size_t attribute) {
  constexpr size_t kLargestAttribute = 0x7F;
  if (attribute > kLargestAttribute) return Status::Unsupported;
  mode_.Attribute = attribute;
  return Status::Success;
}

Status TextConsole::ClearScreen() {
  cells_.assign(columns() * rows(), {u' ', static_cast<uint8_t>(mode_.Attribute)});
  return SetCursorPosition(0, 0);
}

Status TextConsole::SetCursorPosition(size_t column, size_t row) {
  if (column >= columns() || row >= rows()) return Status::Unsupported;
  mode_.CursorColumn = column;
  mode_.CursorRow = row;
  return Status::Success;
}

Status TextConsole::EnableCursor(bool visible) {
  mode_.CursorVisible = visible;
  return Status::Success;
}

std::string ToUtf8(TextView text) {
  std::string bytes;
  const auto continuation = [](unsigned bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  for (const char16_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
      bytes += {static_cast<char>(0xC0 | c >> 6), continuation(c)};
    } else {
      bytes += {static_cast<char>(0xE0 | c >> 12), continuation(c >> 6), continuation(c)};
    }
  }
  return bytes;
}

}  // namespace fake
