#pragma once

namespace board {

// The stock console starts in its largest mode, in which the driver's 100 x 31 dialogs would stand
// off centre.
void LimitTextMode();

}  // namespace board
