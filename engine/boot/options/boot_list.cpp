#include "engine/boot/options/boot_list.h"

#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/options/order_variables.h"

namespace boot {
namespace {

void AppendEntries(const BootOption& option, std::vector<BootEntry>& entries) {
  const size_t count = option.IsLegacy() ? option.devices.size() : 1;
  for (size_t device = 0; device < count; ++device) entries.push_back({&option, device});
}

bool IsBootOptionDisabled(const BootOption& option, DisabledTest test) {
  if (test == DisabledTest::ActiveFlag) return !option.IsActive();
  return !Contains(CachedOrder(kBootKind), option.number);
}

bool IsLegacyDeviceDisabled(const BootOption& option, size_t device, DisabledTest test) {
  const std::optional<LegacyGroup> group = CachedGroupOf(option);
  if (!group) return true;
  if (test == DisabledTest::CachedOrder) return !group->HasEnabled(option.devices[device].index);
  return device >= group->entries.size() || !LegacyGroup::IsEnabled(group->entries[device]);
}

}  // namespace

const Text& BootEntry::name() const {
  return option->IsLegacy() ? option->devices[device].name : option->description;
}

bool BootEntry::IsDisabled(DisabledTest test) const {
  return IsBootOptionDisabled(*option, test) ||
         (option->IsLegacy() && IsLegacyDeviceDisabled(*option, device, test));
}

std::vector<BootEntry> ExpandBootList(ListOrder order) {
  std::vector<BootEntry> entries;
  if (order == ListOrder::Table) {
    for (const BootOption& option : BootOptions()) AppendEntries(option, entries);
    return entries;
  }
  for (const uint16_t number : FillDisabledPositions(CachedOrder(kBootKind), BootOptions())) {
    if (const BootOption* option = FindBootOption(number)) AppendEntries(*option, entries);
  }
  return entries;
}

size_t CountBootEntries() { return ExpandBootList(ListOrder::Table).size(); }

std::optional<Text> GetBootListEntryName(size_t index, ListOrder order) {
  const std::vector<BootEntry> entries = ExpandBootList(order);
  if (index >= entries.size()) return std::nullopt;
  return entries[index].name();
}

bool IsBootListEntryDisabled(size_t index, ListOrder order, DisabledTest test) {
  const std::vector<BootEntry> entries = ExpandBootList(order);
  return index < entries.size() && entries[index].IsDisabled(test);
}

}  // namespace boot
