#pragma once

#include <vector>

#include "gfx/color.h"
#include "platform/text.h"

namespace ui {

// A text split into what is displayed and where its colour escapes change the colour. An escape is
// ESC [ or the five characters \x1b[ followed by a;colour;b and m. The colours are not the ANSI
// ones.
class ColoredText {
 public:
  struct ColorChange {
    size_t position;  // In the display text.
    gfx::Color color;
  };

  ColoredText() = default;
  explicit ColoredText(TextView source);

  const Text& Display() const { return display_; }
  const std::vector<ColorChange>& ColorChanges() const { return color_changes_; }

 private:
  Text display_;
  std::vector<ColorChange> color_changes_;
};

}  // namespace ui
