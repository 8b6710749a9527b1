// Entering the setup screens, and what is remembered of that moment.
#pragma once

#include "engine/core/variables/variable_cache.h"
#include "platform/status.h"
#include "platform/variables/board_item_control.h"

namespace setup {

// Reads the forms and the settings, the first time, and shows the start screen.
Status EnterSetupUi();

// Undoes that first time, if there was one.
void ReleaseSetupUi();

// Every variable as it was when setup was entered.
const engine::VariableCache& EntryValues();

// After a save: the stores hold what setup has, as far as it knows.
void RememberSavedValues();
// After a discard has read every store again: a variable that no save has changed since setup was
// entered now reads as its store says, for what its driver moved by itself is no edit.
void FollowStoresAfterDiscard();

// All zeros when the variable cannot be read.
BoardItemControl ReadBoardItemControl();

}  // namespace setup
