#pragma once

#include "board/boot/board_variables.h"

namespace board {

// One byte, an efi::BootMode, that holds for one boot.
inline constexpr VariableId kNextBootMode{u"NextBootMode", kPrivateGuid};

// Stands in for early firmware that starts a flash-update or recovery boot: says so in the
// hand-off blocks, passes \UPDATE.CAP of the first drive that has one, and steers into setup.
void BeginUpdateBootIfAsked();

}  // namespace board
