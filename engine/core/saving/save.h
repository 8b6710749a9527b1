#pragma once

#include "engine/core/ports/query.h"
#include "engine/core/variables/variable_cache.h"
#include "platform/guid.h"
#include "platform/status.h"

// The three ways in which edits end: saved, discarded, or replaced by defaults. A null query asks
// nothing.
namespace engine {

// Checks the forms' no-submit and inconsistency rules, then writes every variable. A broken rule
// is Aborted, with nothing written; after a failed write the other variables are still written
// and that failure is the answer. In both cases the user has been told and the edits are kept.
Status SaveAllVariables();

// The same after a query; true when everything was saved.
bool SaveChanges(const Query* query);

// Asks, saves, and makes leaving setup reset the machine.
bool SaveAndRequestReset();

// Reads every value from storage again and puts back the language that setup was entered with.
void DiscardChanges(const Query* query = nullptr);

// Asks whether to quit without saving; true when the changes were discarded.
bool DiscardAndExit();

// Gives every control that allows it its value in `defaults`. The language and the passwords
// never change. This is also the default of the load-defaults hook.
void LoadDefaultValues(const VariableCache& defaults, const Query* query);

}  // namespace engine
