#include "engine/core/variables/settings_snapshot.h"

#include <optional>

#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/services/messages.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace engine {
namespace {

// A snapshot is a 32-bit count and that many of these, each followed by its value.
#pragma pack(push, 1)
struct EntryHeader {
  uint32_t index;
  uint16_t size;
  Guid guid;
  uint8_t name[80];
};
#pragma pack(pop)
static_assert(sizeof(EntryHeader) == 102);

bool BelongsInSnapshot(VariableIndex index) {
  return index != variable::kSettingsSnapshot && index != variable::kDriverPrompts &&
         index != variable::kBootOrder && index != variable::kLegacyDevOrder &&
         index != variable::kBootManager && index != variable::kBootNowCount;
}

ByteVector TakeSnapshot() {
  const auto& variables = Model().variables();
  ByteWriter snapshot;
  uint32_t count = 0;
  snapshot.U32(count);
  for (VariableIndex index = 0; index < variables.size(); ++index) {
    const Bytes value = CurrentValues().Get(index);
    if (!BelongsInSnapshot(index) || value.size() > UINT16_MAX) continue;
    EntryHeader header{index, static_cast<uint16_t>(value.size()), variables[index].guid};
    StoreTextInField(header.name, variables[index].name);
    snapshot.Write(header).Append(value);
    ++count;
  }
  snapshot.Patch(0, count);
  return snapshot.Take();
}

bool Fits(const SnapshotEntry& entry, VariableIndex index) {
  const VariableRecord* record = FindVariable(index);
  return record && record->guid == entry.guid && record->name == entry.name &&
         CurrentValues().Get(index).size() == entry.value.size();
}

// Drivers come and go between boots, so a variable need not have kept its index.
std::optional<VariableIndex> FindPlace(const SnapshotEntry& entry) {
  if (Fits(entry, entry.index)) return entry.index;
  for (VariableIndex index = 0; index < CurrentValues().size(); ++index) {
    if (Fits(entry, index) && FindVariable(index)->size == entry.value.size()) return index;
  }
  return std::nullopt;
}

}  // namespace

std::vector<SnapshotEntry> ParseSettingsSnapshot(Bytes snapshot) {
  std::vector<SnapshotEntry> entries;
  ByteReader reader(snapshot);
  for (uint32_t left = reader.U32(); left > 0; --left) {
    const auto header = reader.Read<EntryHeader>();
    const Bytes value = reader.Take(header.size);
    if (!reader.ok()) break;
    entries.push_back({header.index, header.guid, TextFromField(header.name), value});
  }
  return entries;
}

Status BuildSettingsSnapshot() {
  const ByteVector snapshot = TakeSnapshot();
  const Status status = StoreVariable(variable::kSettingsSnapshot, snapshot);
  if (IsError(status)) {
    ShowSaveFailure();
  } else {
    CurrentValues().Set(variable::kSettingsSnapshot, snapshot);
  }
  return status;
}

void ApplySettingsSnapshot() {
  const ByteVector snapshot = ToVector(CurrentValues().Get(variable::kSettingsSnapshot));
  for (const SnapshotEntry& entry : ParseSettingsSnapshot(snapshot)) {
    if (const auto index = FindPlace(entry)) CurrentValues().Set(*index, entry.value);
  }
  Hooks().snapshot_applied.Run();
  TheEngineState().RequestReset();
}

}  // namespace engine
