#pragma once

#include "setup/tree/page_node.h"

namespace setup {

inline constexpr int kMonitorPanelWidth = 196;

// Fills a card with the live readings of processor, memory and power supply.
void BuildMonitorPanel(PageNode& card);

}  // namespace setup
