#pragma once

#include <cstddef>

#include "engine/core/variables/variable_cache.h"
#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/status.h"
#include "platform/text.h"

// The values that the setup pages show and edit. Nothing but the language reaches storage before
// the user saves.
namespace engine {

// The cache itself, for whole entries and for copies that must not count as an edit:
// CurrentValues().Get(variable::kBootOrder). Read from storage first when it is not loaded.
VariableCache& CurrentValues();

bool IsVariableCacheLoaded();

// Reads every variable from storage again, dropping all edits. A variable that is not stored
// takes its value from `fallback`. Fails only when the variable list is empty.
Status LoadVariableCache(const VariableCache* fallback = nullptr);

void FreeVariableCache();

// Reads one variable again; the entry stays as it is when nothing is stored.
void ReloadCachedVariable(VariableIndex index);

// Reads the bytes at `offset`; those beyond the variable's end read as zero. The language reads as
// its position in the language table.
Status GetVariableValue(VariableIndex index, size_t offset, MutableBytes out);

// An edit: stores the bytes in the cache and, for a setting, announces the change. The language is
// given as its position and is written to storage at once; a choice in one of the three orders
// moves the other positions as needed.
Status SetVariableValue(VariableIndex index, size_t offset, Bytes value);

// The same conversion and cache write, with no announcement and no write to storage.
Status SetVariableValueCached(VariableIndex index, size_t offset, Bytes value);

// The live bytes of the variable with this name, to be read or edited in place. Empty when there
// is no such variable, when it has no value and when the cache is not loaded.
MutableBytes FindCachedVariable(TextView name, const Guid& guid);

// The same as one of the layouts of platform/variables: FindCached<SetupVariable>(). Null when
// the variable is missing or shorter than the layout.
template <typename Layout>
Layout* FindCached() {
  static_assert(alignof(Layout) == 1);
  MutableBytes value = FindCachedVariable(Layout::kName, Layout::kGuid);
  return value.size() >= sizeof(Layout) ? reinterpret_cast<Layout*>(value.data()) : nullptr;
}

// Fills the drive-security record for the current drive.
void RefreshHddSecurityVariable();

}  // namespace engine
