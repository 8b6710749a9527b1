#pragma once

#include <vector>

#include "platform/text.h"

namespace tools {

// "Prompt [old]->[new]" for each setting of the board's own pages that no longer reads as it did
// when setup was entered. In page order, and no line twice.
std::vector<Text> BuildChangeList();

}  // namespace tools
