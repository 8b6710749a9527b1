#pragma once

#include "platform/text.h"

namespace tools {

// A text file with a byte-order mark, a time stamp, and a line "Prompt [value]" for each setting
// of the board's own pages as it is being edited. Empty when there is no such setting.
Text WriteSettingsText();

}  // namespace tools
