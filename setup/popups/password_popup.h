#pragma once

#include "engine/core/model/control.h"

namespace setup {

// Lets the user set, change or clear the password that the control stands for.
void OpenPasswordPopup(const engine::Control& control);

}  // namespace setup
