#pragma once

namespace textui {

// Runs when the graphical setup builds its pages, which draw and edit dates, times and numbers
// themselves. For the rest of the boot the text-mode date and numeric controls draw nothing, the
// numeric one takes no input, and a click anywhere on the row of a date or time counts as Enter.
void LeaveDateTimeRowsToGraphicalSetup();

// Whether that has happened.
bool GraphicalSetupHasDateTimeRows();

}  // namespace textui
