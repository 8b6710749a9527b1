#pragma once

#include <cstddef>

#include "platform/result.h"
#include "platform/secret.h"
#include "platform/string_id.h"

namespace boot {

// The text box in which POST asks for a password: a title, the input line, and a line for a hint
// above and below it. Its strings are the engine's own.
class PasswordBox {
 public:
  enum class Line { Above = -1, Input = 0, Below = 1 };

  // Takes the screen and draws the box, with room for `width` cells on each line.
  PasswordBox(StringId title, size_t width);

  void Show(Line line, StringId text) const;
  // In the input line, until the user presses Enter.
  void ShowAndWait(StringId text) const;

  // Echoes '*'. Aborted for Esc; a setup launcher may also answer Timeout.
  Result<SecretText> ReadPasswordText(size_t max_length) const;

 private:
  void DrawPasswordBox(StringId title);
  void DrawPasswordMessage(size_t row, StringId text, bool wait_for_enter) const;
  void DrawField(size_t length, size_t max_length) const;

  size_t width_;
  // Of the input line.
  size_t column_ = 0;
  size_t row_ = 0;
};

}  // namespace boot
