#include "engine/core/variables/current_values.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/ports/text_ui_port.h"
#include "engine/core/strings/languages.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/result.h"

namespace engine {
namespace {

struct CurrentCache {
  VariableCache values;
  bool loaded = false;
};

CurrentCache& Cache() { return Singleton<CurrentCache>(); }

size_t VariableCount() { return Model().variables().size(); }

// The others are counters and selections that the engine keeps for its own pages.
bool CountsAsSetting(VariableIndex index) {
  const auto within = [&](VariableIndex first, VariableIndex last) {
    return index >= first && index <= last;
  };
  return !(index == variable::kDriverPrompts || index == variable::kDriverManager ||
           within(variable::kDeleteBootOption, variable::kSelectedBootOption) ||
           within(variable::kFirstPageCounter, variable::kLastPageCounter) ||
           within(variable::kAddDriverOption, variable::kLastEngineSelection));
}

// The pages' own count of dynamic formsets wins over the stored one.
void KeepDynamicPageCount(ByteVector& stored) {
  const auto count = ReadAt<uint16_t>(CurrentValues().Get(variable::kDynamicPageCount));
  if (count) WriteAt(stored, 0, *count);
}

void LoadEntry(VariableIndex index, const VariableCache* fallback) {
  ByteVector value;
  if (!FindVariable(index)->never_read) value = ReadVariableByIndex(index);
  // A settings record of the wrong size is kept as far as it fits; the next save stores its size.
  FitToDeclaredSize(index, value, fallback ? fallback->Get(index) : Bytes());
  if (index == variable::kDynamicPageCount) KeepDynamicPageCount(value);
  if (value.empty() && fallback) value = ToVector(fallback->Get(index));
  if (IsOrderVariable(index)) BootManager().MarkDisabledPositions(index, value);
  CurrentValues().Set(index, value);
}

// The cache, after giving a variable that had no value so far another chance.
VariableCache& ValuesWith(VariableIndex index) {
  if (CurrentValues().Get(index).empty()) ReloadCachedVariable(index);
  return CurrentValues();
}

// The language control shows its position in the language table; the variable holds its code.
void MapLanguageValue(Bytes stored, MutableBytes out) {
  if (const auto position = FindLanguage(AsciiFromField(stored))) StoreUnsigned(out, *position);
}

// What a special entry stores for the value that its control edits. Nothing for an entry that is
// stored as it is edited, and for an order whose option table is empty.
Result<std::optional<ByteVector>> BuildSpecialValue(VariableIndex index, size_t offset,
                                                    uint16_t choice) {
  if (index == variable::kPlatformLang) {
    const std::span<const Language> languages = Languages();
    if (choice >= languages.size()) return Status::InvalidParameter;
    return std::optional(ByteWriter().TerminatedAscii(languages[choice].code).Take());
  }
  if (IsOrderVariable(index)) return BootManager().EditOrder(index, offset, choice);
  return std::optional<ByteVector>();
}

}  // namespace

VariableCache& CurrentValues() {
  CurrentCache& cache = Cache();
  if (!cache.loaded)
    IgnoreStatus(LoadVariableCache(), "a cache that cannot be read reads as empty");
  cache.values.Resize(VariableCount());
  return cache.values;
}

bool IsVariableCacheLoaded() { return Cache().loaded; }

Status LoadVariableCache(const VariableCache* fallback) {
  if (VariableCount() == 0) return Status::NotFound;
  // Set first: a driver that is asked for its store may look into the cache.
  Cache().loaded = true;
  for (VariableIndex index = 0; index < VariableCount(); ++index) LoadEntry(index, fallback);
  return Status::Success;
}

void FreeVariableCache() { Cache() = {}; }

void ReloadCachedVariable(VariableIndex index) {
  ByteVector stored = ReadVariableByIndex(index);
  FitToDeclaredSize(index, stored, CurrentValues().Get(index));
  if (!stored.empty()) CurrentValues().Set(index, stored);
}

Status GetVariableValue(VariableIndex index, size_t offset, MutableBytes out) {
  const VariableCache& values = ValuesWith(index);
  RETURN_IF_ERROR(values.Read(index, offset, out));
  if (index == variable::kPlatformLang) MapLanguageValue(values.Get(index), out);
  return Status::Success;
}

Status SetVariableValueCached(VariableIndex index, size_t offset, Bytes value) {
  if (index >= VariableCount() || value.empty()) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const std::optional<ByteVector> stored,
                   BuildSpecialValue(index, offset, static_cast<uint16_t>(LoadUnsigned(value))));
  if (!stored) return ValuesWith(index).Write(index, offset, value);
  CurrentValues().Set(index, *stored);
  return Status::Success;
}

Status SetVariableValue(VariableIndex index, size_t offset, Bytes value) {
  RETURN_IF_ERROR(SetVariableValueCached(index, offset, value));
  Status status = Status::Success;
  if (index == variable::kPlatformLang) {
    TextUi().MarkPageChanged();
    status = WriteVariableByIndex(index, CurrentValues().Get(index));
  }
  if (CountsAsSetting(index)) {
    Hooks().value_changed.Run();
    TheEngineState().settings_changed = true;
  }
  return status;
}

MutableBytes FindCachedVariable(TextView name, const Guid& guid) {
  if (!IsVariableCacheLoaded()) return {};
  const auto& variables = Model().variables();
  const auto found = std::find_if(variables.begin(), variables.end(), [&](const auto& record) {
    return record.guid == guid && record.name == name;
  });
  return CurrentValues().GetMutable(found - variables.begin());
}

void RefreshHddSecurityVariable() {
  ByteVector record = ToVector(CurrentValues().Get(variable::kDriveSecurity));
  if (record.empty()) return;
  BootManager().GetHddSecurityState(record);
  CacheIfListed(SetVariableValue(variable::kDriveSecurity, 0, record));
  WipeBytes(record);
  TextUi().MarkPageChanged();
}

}  // namespace engine
