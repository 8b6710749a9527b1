#pragma once

#include "platform/buffer.h"
#include "platform/efi/runtime_services.h"
#include "platform/text.h"

inline constexpr uint32_t kVolatileBootVariable = efi::kVariableBootServiceAccess;
inline constexpr uint32_t kVolatileRuntimeVariable =
    kVolatileBootVariable | efi::kVariableRuntimeAccess;
inline constexpr uint32_t kStoredBootVariable = kVolatileBootVariable | efi::kVariableNonVolatile;
inline constexpr uint32_t kStoredRuntimeVariable =
    kVolatileRuntimeVariable | efi::kVariableNonVolatile;

// What identifies a variable. The name is terminated, and is not owned.
struct VariableId {
  const char16_t* name;
  Guid guid;
};

// One of the standard's own variables, such as BootOrder.
constexpr VariableId GlobalVariable(const char16_t* name) {
  return {name, efi::kGlobalVariableGuid};
}

// The variable of one of the layouts in platform/variables/.
template <typename Layout>
constexpr VariableId IdOf() {
  return {Layout::kName, Layout::kGuid};
}

// The whole value, whatever its size.
Result<Buffer> ReadVariableAlloc(const VariableId& id, uint32_t* attributes = nullptr);

// Fails unless the value is exactly as large as `value`, which a failure leaves alone.
Status ReadVariableInto(const VariableId& id, MutableBytes value, uint32_t* attributes = nullptr);

template <Plain T>
Result<T> ReadVariable(const VariableId& id, uint32_t* attributes = nullptr) {
  T value{};
  RETURN_IF_ERROR(ReadVariableInto(id, AsMutableBytes(value), attributes));
  return value;
}

// A settings record of an older or newer layout as far as it was stored: the bytes that fit, and
// zeros where a shorter one ends. Fails only when there is nothing to read.
template <Plain T>
Result<T> ReadVariablePrefix(const VariableId& id) {
  ASSIGN_OR_RETURN(const Buffer stored, ReadVariableAlloc(id));
  T value{};
  CopyBytes(AsMutableBytes(value), stored.bytes());
  return value;
}

Status WriteVariable(const VariableId& id, uint32_t attributes, Bytes value);
Status DeleteVariable(const VariableId& id);

// For a variable that the machine can do without, written here or by a writer of its own: a
// refused write leaves the stored value as it was, as with a full store, and the machine runs on
// as one whose variable store is full.
constexpr void KeepStoredValueIfRefused(Status write) {
  IgnoreStatus(write, "a refused write leaves the stored value as it was, as with a full store");
}

inline void WriteVariableIfPossible(const VariableId& id, uint32_t attributes, Bytes value) {
  KeepStoredValueIfRefused(WriteVariable(id, attributes, value));
}

inline void DeleteVariableIfPossible(const VariableId& id) {
  KeepStoredValueIfRefused(DeleteVariable(id));
}

struct ListedVariable {
  VariableId id() const { return {name.c_str(), guid}; }

  Text name;
  Guid guid;
};

// Every variable, in the store's order.
std::vector<ListedVariable> ListVariables();
