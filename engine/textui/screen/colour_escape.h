#pragma once

#include <functional>
#include <optional>

#include "engine/textui/screen/cell_colour.h"
#include "platform/text.h"

namespace textui {

inline constexpr TextView kEscapeStart = u"\x1B[";

// ESC [ intensity ; foreground ; background m, with the ANSI colour numbers.
struct ColourEscape {
  size_t length = 0;
  std::optional<unsigned> intensity;
  std::optional<unsigned> foreground;
  std::optional<unsigned> background;

  CellColour ApplyTo(CellColour attribute) const;
};

// The escape that `text` begins with, if it does.
std::optional<ColourEscape> ParseAnsiColourEscape(TextView text);

// Replaces `escape` by the last colour escape in `text`, if there is one.
void KeepLastColourEscape(TextView text, Text& escape);

// What StripEscapes is told of each escape that an 'm' ends: where it stood in the text that
// remains, and what lies between its introducer and the 'm'.
using EscapeVisitor = std::function<void(size_t position, TextView parameters)>;

// Without colour escapes, also those spelled out with a visible "\x1b". An escape that no 'm' ends
// takes the rest of the text with it.
Text StripEscapes(TextView text, const EscapeVisitor& visit = {});

}  // namespace textui
