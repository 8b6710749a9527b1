// Entering the setup screens, and what is remembered of that moment.
#pragma once

#include "engine/core/variables/variable_cache.h"
#include "platform/status.h"
#include "platform/variables/board_item_control.h"

namespace engine {
struct Control;
}

namespace setup {

// Reads the forms and the settings, the first time, and shows the start screen.
Status EnterSetupUi();

// Undoes that first time, if there was one.
void ReleaseSetupUi();

// Every variable as it was when setup was entered.
const engine::VariableCache& EntryValues();

// After a save of `written` has read every store again, and after a discard has: what the user has
// not changed since setup was entered now reads as its store says, for what a driver moved by
// itself is no edit. A change that a save wrote stays a change.
void FollowStoresAfterSave(const engine::VariableCache& written);
void FollowStoresAfterDiscard();
// The same for the one question that a refresh read again from its driver; from the loop, which
// hears of the refresh after its notification has returned.
void FollowStoreAfterRefresh(const engine::Control& control);

// All zeros when the variable cannot be read.
BoardItemControl ReadBoardItemControl();

}  // namespace setup
