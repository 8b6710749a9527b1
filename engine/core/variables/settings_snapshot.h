#pragma once

#include <vector>

#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/status.h"
#include "platform/text.h"

// The user's own defaults: a copy of all ordinary variables, kept in a variable of its own.
namespace engine {

struct SnapshotEntry {
  VariableIndex index;
  Guid guid;
  Text name;
  Bytes value;
};

// The entries of a snapshot, up to the first that is cut off. They view into `snapshot`.
std::vector<SnapshotEntry> ParseSettingsSnapshot(Bytes snapshot);

// Takes a snapshot of the current values and stores it at once. After a failure the user has been
// told and the earlier snapshot stands.
Status BuildSettingsSnapshot();

// Copies the snapshot into the current values. Variables that have changed their size or have
// gone since are passed over.
void ApplySettingsSnapshot();

}  // namespace engine
