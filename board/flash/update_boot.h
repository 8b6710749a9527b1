#pragma once

#include "board/boot/board_variables.h"

namespace board {

// One byte, an efi::BootMode, that holds for one boot. Only a variable without runtime access,
// which the operating system cannot have written, is obeyed.
inline constexpr VariableId kNextBootMode{u"NextBootMode", kPrivateGuid};

// Stands in for early firmware that starts a flash-update or recovery boot: says so in the
// hand-off blocks, passes \UPDATE.CAP of the first drive that has one, and steers into setup. A
// request with runtime access is deleted, and the user is told of it.
void BeginUpdateBootIfAsked();

}  // namespace board
