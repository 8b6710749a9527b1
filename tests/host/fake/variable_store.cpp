/*
 * Keeps UEFI variables in a vector and serves them through the runtime services table that Fill
 * sets up. GetVariable and SetVariable find a variable by name and GUID together, while
 * GetNextName walks the vector in the order in which variables were created. ForgetVolatile plays
 * a reset by dropping what lacks the non-volatile attribute, and NonVolatile returns a copy of
 * what such a reset would leave.
 */
#include "tests/host/fake/variable_store.h"

#include <algorithm>

#include "platform/byte_writer.h"
#include "tests/host/fake/memory.h"

namespace fake {
namespace {

// As in the packaged firmware.
constexpr size_t kLargestValue = 0x8400;

bool IsVolatile(const VariableStore::Variable& variable) {
  return !(variable.attributes & efi::kVariableNonVolatile);
}

}  // namespace

void VariableStore::Fill(efi::RuntimeServices& table) {
  table.GetVariable = FAKE_SERVICE(VariableStore::GetVariable);
  table.GetNextVariableName = FAKE_SERVICE(VariableStore::GetNextName);
  table.SetVariable = FAKE_SERVICE(VariableStore::SetVariable);
}

void VariableStore::ForgetVolatile() { std::erase_if(variables_, IsVolatile); }

ByteVector VariableStore::Value(TextView name) const {
  for (const Variable& variable : variables_) {
    if (variable.name == name) return variable.value;
  }
  return {};
}

std::vector<VariableStore::Variable> VariableStore::NonVolatile() const {
  std::vector<Variable> stored = variables_;
  std::erase_if(stored, IsVolatile);
  return stored;
}

std::vector<VariableStore::Variable>::iterator VariableStore::Find(TextView name,
                                                                   const Guid& guid) {
  return std::find_if(variables_.begin(), variables_.end(), [&](const Variable& variable) {
    return variable.guid == guid && variable.name == name;
  });
}

Status VariableStore::GetVariable(const char16_t* name, const Guid* guid, uint32_t* attributes,
                                  size_t* size, void* data) {
  if (!name || !guid) return Status::InvalidParameter;
  const auto variable = Find(name, *guid);
  if (variable == variables_.end()) return Status::NotFound;
  // Filled in before CopyOut, so the caller has the attributes even when CopyOut returns an error.
  if (attributes) *attributes = variable->attributes;
  return CopyOut(variable->value, size, data);
}

Status VariableStore::GetNextName(size_t* size, char16_t* name, Guid* guid) {
  auto next = variables_.begin();
  // An empty name starts the walk. Any other must still exist, because the walk goes on from its
  // place: deleting the variable last returned ends it with InvalidParameter.
  if (*name) {
    next = Find(name, *guid);
    if (next == variables_.end()) return Status::InvalidParameter;
    ++next;
  }
  if (next == variables_.end()) return Status::NotFound;
  // The GUID is written only after the name was copied, so a failed call leaves the caller's GUID
  // as it was for another try.
  RETURN_IF_ERROR(CopyOut(ByteWriter().TerminatedText(next->name).bytes(), size, name));
  *guid = next->guid;
  return Status::Success;
}

Status VariableStore::SetVariable(const char16_t* name, const Guid* guid, uint32_t attributes,
                                  size_t size, const void* data) {
  const bool append = attributes & efi::kVariableAppendWrite;
  // Append is a way of writing and not a property of the variable, so the bit is neither compared
  // nor stored below.
  attributes &= ~efi::kVariableAppendWrite;
  if (TextAt(name).empty() || !guid || (size && !data) || size > kLargestValue) {
    return Status::InvalidParameter;
  }
  if (attributes && !(attributes & efi::kVariableBootServiceAccess))
    return Status::InvalidParameter;
  // Runs before Find, so a hook that changes the store cannot invalidate the iterator used below.
  if (on_write) RETURN_IF_ERROR(on_write(name));

  auto variable = Find(name, *guid);
  const bool exists = variable != variables_.end();
  // Attributes of an existing variable are fixed until it is deleted. Zero passes, as it asks for
  // that deletion.
  if (exists && attributes && attributes != variable->attributes) return Status::InvalidParameter;
  // An append of no bytes is no deletion: it keeps the old value, or creates an empty variable.
  if (attributes == 0 || (size == 0 && !append)) {
    if (!exists) return Status::NotFound;
    variables_.erase(variable);
    return Status::Success;
  }
  // Find returned end(), so the new variable goes last. Its value is empty, which makes an append
  // to it a plain write.
  if (!exists) variable = variables_.insert(variable, {name, *guid, attributes});
  variable->value =
      ByteWriter().Append(append ? variable->value : Bytes()).Append(BytesAt(data, size)).Take();
  return Status::Success;
}

}  // namespace fake
