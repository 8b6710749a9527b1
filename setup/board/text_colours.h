/*
 * Holds the colour escape sequences for the board texts and joins a label to its value, each in
 * its own colour.
 */
#pragma once

#include "platform/text.h"

namespace setup {

inline constexpr const char16_t* kLabelColour = u"\x1B[;37;m";
inline constexpr const char16_t* kValueColour = u"\x1B[;45;m";
inline constexpr const char16_t* kWarningColour = u"\x1B[;42;m";

inline constexpr const char16_t* kAbsent = u"N/A";

inline Text Labelled(TextView label, TextView value) {
  return Text(kLabelColour).append(label).append(u": ").append(kValueColour).append(value);
}

}  // namespace setup
