// The ways in which the user saves, discards, loads defaults and leaves setup.
#pragma once

#include "platform/variables/page_variables.h"

namespace setup {

// Asks, and on Ok acts. Does nothing for an unknown code.
void ConfirmAction(ExitItem code);

// Esc on a top-level page: discards the edits and goes to the front page.
void ConfirmLeaveFrame();
// Before a boot from setup when the edits need a reset: the plain question, with no list.
void ConfirmSaveAndReset();

// These ask nothing. False when the save was refused or failed: the user has been told, the edits
// are kept and setup goes on.
bool SaveAndExit();
bool SaveAndReset();
// Ends setup with a reset, saving nothing.
void LeaveAndReset();

}  // namespace setup
