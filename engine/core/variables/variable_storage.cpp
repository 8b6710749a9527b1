#include "engine/core/variables/variable_storage.h"

#include <algorithm>

#include "engine/core/builder/setup_builder.h"
#include "engine/core/config/driver_storage.h"
#include "engine/core/engine_state.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "platform/variables.h"

namespace engine {
namespace {

VariableId IdOf(const VariableRecord& record) { return {record.name.c_str(), record.guid}; }

// The record takes the stored attributes, since a write with any others would be refused.
ByteVector ReadFromNvram(VariableRecord& record) {
  uint32_t attributes = 0;
  const Result<Buffer> value = ReadVariableAlloc(IdOf(record), &attributes);
  if (!value) return {};
  record.attributes = attributes;
  return ToVector(value->bytes());
}

}  // namespace

bool IsNvramVariable(VariableIndex index) {
  const VariableRecord* record = FindVariable(index);
  return record && (record->efi_store || IsNvramIndex(index));
}

ByteVector ReadVariableByIndex(VariableIndex index) {
  VariableRecord* record = FindVariable(index);
  if (!record) return {};
  if (record->never_read) return ToVector(CurrentValues().Get(index));
  if (IsNvramVariable(index)) return ReadFromNvram(*record);
  return ExtractQuestionConfig(index, 0, record->size).value_or({});
}

bool HasFixedSize(VariableIndex index) {
  const VariableRecord* record = FindVariable(index);
  // Past `Setup`, the engine's own positions hold lists and counters whose declared size means
  // nothing. A driver that arrived later may keep more in its record than its form shows, or have
  // its own way of reading an older one, so only the records that the firmware was built with are
  // brought to their size.
  const bool is_boards = index == variable::kSetup ||
                         (index > variable::kLastFixedPosition && IsPrebuiltVariable(index));
  return is_boards && record && record->size != 0 && record->efi_store && !record->never_read &&
         !record->never_written && !record->name_value;
}

bool FitToDeclaredSize(VariableIndex index, ByteVector& value, Bytes defaults) {
  if (value.empty() || !HasFixedSize(index)) return false;
  const size_t size = FindVariable(index)->size;
  if (value.size() == size) return false;
  const size_t kept = std::min(value.size(), size);
  value.resize(size);
  if (defaults.size() > kept) {
    CopyBytes(MutableBytes(value).subspan(kept), defaults.subspan(kept));
  }
  TheEngineState().settings_repaired = true;
  return true;
}

Status StoreVariable(VariableIndex index, Bytes value) {
  const VariableRecord* record = FindVariable(index);
  if (!record) return Status::InvalidParameter;
  if (record->never_written) return Status::Success;
  if (!IsNvramVariable(index)) return RouteVariableConfig(index, value);
  const uint32_t attributes =
      record->attributes ? record->attributes : VariableRecord::kDefaultAttributes;
  return WriteVariable(IdOf(*record), attributes, value);
}

Status WriteVariableByIndex(VariableIndex index, Bytes value) {
  if (value.empty()) return Status::InvalidParameter;
  RETURN_IF_ERROR(StoreVariable(index, value));
  ReloadCachedVariable(index);
  return Status::Success;
}

std::optional<VariableIndex> FindVariableByKey(uint32_t key) {
  const auto& variables = Model().variables();
  for (VariableIndex index = 0; index < variables.size(); ++index) {
    if (variables[index].key == key) return index;
  }
  return std::nullopt;
}

}  // namespace engine
