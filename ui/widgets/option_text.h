// Forms may dress the text of a one-of option in two ways:
//
//   [:C,04,FFFF0000,FF003300]Warm   a coloured entry: length, text colour, background, text;
//   [:S,06,R,000]Locked             a marker, as the third of three options: mode, length, colour.
//
// Numbers are upper-case hexadecimal; any other digit counts as 0. A text that is too short for its
// form is plain text.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"
#include "ui/widgets/item_value.h"

namespace ui {

struct ColouredEntry {
  static std::optional<ColouredEntry> Parse(TextView entry);

  TextView text;
  uint32_t text_colour;
  uint32_t background;
};

// A marker is never a row of the list. A shown one stands in for the drop-down's value.
struct MarkerEntry {
  static std::optional<MarkerEntry> Find(const OptionList& options);

  bool shown;
  TextView text;
  uint32_t colour;
};

// The entries that can be chosen.
size_t CountRows(const OptionList& options);

}  // namespace ui
