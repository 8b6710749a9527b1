#pragma once

#include <vector>

#include "gfx/colour.h"
#include "platform/text.h"

namespace ui {

// A text split into what is displayed and where its colour escapes change the colour. An escape is
// ESC [ or the five characters \x1b[ followed by a;colour;b and m. The colours are not the ANSI
// ones.
class ColouredText {
 public:
  struct ColourChange {
    size_t position;  // In the display text.
    gfx::Colour colour;
  };

  ColouredText() = default;
  explicit ColouredText(TextView source);

  const Text& Display() const { return display_; }
  const std::vector<ColourChange>& ColourChanges() const { return colour_changes_; }

 private:
  Text display_;
  std::vector<ColourChange> colour_changes_;
};

}  // namespace ui
