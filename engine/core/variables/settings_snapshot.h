#pragma once

#include "platform/status.h"

// The user's own defaults: a copy of all ordinary variables, kept in a variable of its own.
namespace engine {

// Takes a snapshot of the current values and stores it at once.
Status BuildSettingsSnapshot();

// Copies the snapshot into the current values. Variables that have changed their size or have
// gone since are passed over.
void ApplySettingsSnapshot();

}  // namespace engine
