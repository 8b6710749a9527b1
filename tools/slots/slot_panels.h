#pragma once

namespace setup {
class PageNode;
}

namespace tools {

// Appends a panel for each x16 slot to the rows of a page.
void BuildVgaSlotInfo(setup::PageNode& rows);

}  // namespace tools
