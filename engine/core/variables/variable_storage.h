#pragma once

#include <optional>

#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/status.h"

// The variables of the variable list where they are stored: in NVRAM, or with their driver.
namespace engine {

// False for a variable that its driver keeps and serves through configuration strings.
bool IsNvramVariable(VariableIndex index);

// The stored value; empty when there is none. A variable that is never read from storage answers
// with its cached value.
ByteVector ReadVariableByIndex(VariableIndex index);

// Stores the value and then reads the cache entry back from storage. After a failure the entry
// keeps what it held.
Status WriteVariableByIndex(VariableIndex index, Bytes value);

// Stores the value and leaves the cache alone. Succeeds at once for a variable that is never
// written.
Status StoreVariable(VariableIndex index, Bytes value);

// Whether the variable is one of the board's settings records of one layout, declared with its
// size by its formset, whose stored value must then have that size.
bool HasFixedSize(VariableIndex index);

// Brings a stored value of a fixed-size variable to its declared size: the bytes that fit are
// kept, the rest comes from `defaults` as far as it reaches, else zeros. Answers whether the
// value had to be changed, and then notes that settings were repaired. An empty value stays empty.
bool FitToDeclaredSize(VariableIndex index, ByteVector& value, Bytes defaults = {});

// The key of the variable that says whether a save came with a reset.
inline constexpr uint32_t kSavedSettingsMarkerKey = 0xF017;

// The first variable whose formset gave it this store id, if any.
std::optional<VariableIndex> FindVariableByKey(uint32_t key);

}  // namespace engine
