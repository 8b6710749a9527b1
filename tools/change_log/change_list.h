#pragma once

#include <vector>

#include "platform/text.h"

namespace tools {

// "Prompt [old]->[new]" for each setting of the board's own pages that no longer reads as it did
// when setup was entered. In page order, and no line twice.
std::vector<Text> BuildChangeList();

// Whether a setting that that list leaves out differs from how it stood when setup was entered:
// on any formset's pages, a password among them. The language is not one, since it is stored at
// once.
bool HasUnlistedChanges();

}  // namespace tools
