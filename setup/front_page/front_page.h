#pragma once

#include <cstdint>
#include <vector>

#include "platform/variables.h"
#include "setup/tree/style.h"

namespace setup {

// One 16-bit id for each panel, from left to right.
inline constexpr VariableId kPanelOrder{u"FPLayoutOrder",
                                        Guid{"4DB88A62-6721-47A0-9082-280B00323594"}};

// The stored order as far as it names panels, each once; then the others in the table's order.
std::vector<uint16_t> ReadPanelOrder();

// The large title of the front page and of the pages that it leads to.
extern const Style kPageTitle;

// Five panels that lead into setup, out of it, or to a boot.
void ShowFrontPage();

}  // namespace setup
