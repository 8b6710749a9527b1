#include "engine/boot/options/order_variables.h"

#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/options/boot_list.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/protocols/setup_signals.h"
#include "platform/services.h"

namespace boot {
namespace {

Status StoreOrder(const OptionKind& kind, const Order& order) {
  return UpdateVariable(kind.order, kStoredRuntimeVariable, ElementBytes(order));
}

void PublishCount(const VariableId& id, engine::VariableIndex cached, size_t count) {
  KeepStoredValueIfRefused(WriteCount(id, count));
  engine::ReloadCachedVariable(cached);
}

Status SetActive(BootOption& option, bool active) {
  if (option.IsHidden() || option.IsActive() == active) return Status::Success;
  const VariableId id = GlobalVariable(option.variable_name.c_str());
  const uint32_t attributes = option.attributes ^ LoadOption::kActive;
  if (Result<Buffer> value = ReadVariableAlloc(id)) {
    WriteAt(*value, 0, attributes);
    RETURN_IF_ERROR(WriteVariable(id, kStoredRuntimeVariable, *value));
  }
  option.attributes = attributes;
  return Status::Success;
}

}  // namespace

Order StoredOrder(const OptionKind& kind) {
  return ReadArray<uint16_t>(ReadVariableAlloc(kind.order).value_or({}));
}

Order CachedOrder(const OptionKind& kind) {
  return ReadArray<uint16_t>(engine::CurrentValues().Get(kind.cached_order));
}

Status UpdateVariable(const VariableId& id, uint32_t attributes, Bytes value) {
  if (SameBytes(ReadVariableAlloc(id).value_or({}), value)) return Status::Success;
  return WriteVariable(id, attributes, value);
}

Status WriteCount(const VariableId& id, uint16_t count) {
  return WriteVariable(id, kVolatileBootVariable, AsBytes(count));
}

void WriteBootManagerVariables() {
  KeepStoredValueIfRefused(StoreOrder(
      kBootKind, BuildBbsDeviceLists(RebuildOrder(StoredOrder(kBootKind), BootOptions()))));
  engine::ReloadCachedVariable(engine::variable::kBootOrder);
  engine::ReloadCachedVariable(engine::variable::kLegacyDevOrder);
  PublishCount(kBootKind.count, kBootKind.cached_count, BootOptions().size());
  PublishCount(boot_variable::kBootNowCount, engine::variable::kBootNowCount, CountBootEntries());
}

void WriteDriverManagerVariables() {
  KeepStoredValueIfRefused(
      StoreOrder(kDriverKind, RebuildOrder(StoredOrder(kDriverKind), DriverOptions())));
  PublishCount(kDriverKind.count, kDriverKind.cached_count, DriverOptions().size());
  engine::ReloadCachedVariable(engine::variable::kDriverOrder);
}

void MarkDisabledOptions(const OptionKind& kind, MutableBytes value) {
  Order order = ReadArray<uint16_t>(value);
  for (uint16_t& number : order) {
    const BootOption* option = kind.table().Find(number);
    if (option && !option->IsActive() && !option->IsHidden()) number = kind.table().free_number();
  }
  CopyBytes(value, ElementBytes(order));
}

ByteVector EditCachedOrder(const OptionKind& kind, size_t offset, uint16_t choice) {
  const uint16_t marker = kind.table().free_number();
  Order order = CachedOrder(kind);
  order.resize(kind.table().size(), marker);
  PlaceInOrder(order, offset / sizeof choice, choice, marker);
  return ToVector(ElementBytes(order));
}

Status SaveCachedOrder(const OptionKind& kind) {
  Status outcome = Status::Success;
  const auto note = [&outcome](Status status) {
    if (IsError(status) && status != Status::NotFound) outcome = status;
  };
  OptionTable& table = kind.table();
  Order cached = CachedOrder(kind);
  for (const BootOption& deleted : table.CommitDeletions()) {
    note(DeleteVariable(GlobalVariable(deleted.variable_name.c_str())));
    std::erase(cached, deleted.number);
  }
  // An order that could not be read does not mean that the user disabled everything.
  if (cached.empty() && !table.empty()) return outcome;

  for (BootOption& option : table) note(SetActive(option, Contains(cached, option.number)));
  const Order order = FillDisabledPositions(cached, table);
  if (&kind == &kBootKind && order != StoredOrder(kind)) {
    NotifyProtocolListeners(setup_signal::kBootOrderChanged);
  }
  note(StoreOrder(kind, order));
  return outcome;
}

}  // namespace boot
