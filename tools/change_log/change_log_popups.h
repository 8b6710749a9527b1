#pragma once

namespace tools {

// Lists the pending changes. Ok saves and logs them, and resets the machine.
void OpenSaveResetPopup();

// Lists what the last such save logged.
void OpenLastModifiedPopup();

}  // namespace tools
