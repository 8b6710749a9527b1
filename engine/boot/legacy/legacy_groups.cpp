#include "engine/boot/legacy/legacy_groups.h"

#include <algorithm>

#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/legacy/legacy_names.h"
#include "engine/boot/options/order_variables.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_writer.h"
#include "platform/protocols/setup_signals.h"
#include "platform/services.h"

namespace boot {
namespace {

using boot_variable::kDisabledDevs;
using boot_variable::kLegacyDevOrder;

struct OwnedGroup {
  BootOption* option;
  LegacyGroup group;
};

// Joins the groups into one image and tells each option where its group now lies.
ByteVector JoinGroups(const std::vector<OwnedGroup>& groups) {
  ByteVector image;
  for (const OwnedGroup& owned : groups) owned.option->group_offset = owned.group.AppendTo(image);
  return image;
}

Buffer StoredImage() { return ReadVariableAlloc(kLegacyDevOrder).value_or({}); }

void AnnounceIfChanged(Bytes image) {
  if (!SameBytes(image, StoredImage())) NotifyProtocolListeners(setup_signal::kBootOrderChanged);
}

void PublishGroupCount(size_t count) {
  KeepStoredValueIfRefused(WriteCount(boot_variable::kLegacyDev, count));
  KeepStoredValueIfRefused(WriteCount(boot_variable::kLegacyGroup, 0));
}

bool MatchLegacyOptionGroup(const BootOption& option, const LegacyGroup& group,
                            const BbsTable& table) {
  if (group.entries.empty() || !group.IsOfType(option.legacy_type())) return false;
  const Result<DevicePath> first_device = table.PathOf(LegacyGroup::IndexOf(group.entries.front()));
  if (!option.second_path || !first_device || *first_device == *option.second_path) return true;
  return static_cast<uint32_t>(efi::TypeOf(first_device->get()->Kind)) == group.type;
}

// A device without a path cannot be listed, and so counts as listed.
bool IsDeviceInDisabledDevs(const BbsTable& table, uint8_t index) {
  const Result<DevicePath> device = table.PathOf(index);
  if (!device) return true;
  const Buffer list = ReadVariableAlloc(kDisabledDevs).value_or({});
  Bytes rest = list;
  while (const Result<DevicePath> listed = DevicePath::Parse(rest)) {
    if (*listed == *device) return true;
    rest = rest.subspan(listed->bytes().size());
  }
  return false;
}

void EnableUnlistedDevices(LegacyGroup& group, const BbsTable& table) {
  for (uint16_t& entry : group.entries) {
    if (LegacyGroup::IsEnabled(entry)) continue;
    const uint8_t index = LegacyGroup::IndexOf(entry);
    if (group.IsOfType(BbsDeviceType::Network) || !IsDeviceInDisabledDevs(table, index)) {
      entry = index;
    }
  }
}

void PutEnabledFirst(std::vector<uint16_t>& entries) {
  auto place = entries.begin();
  for (uint16_t& entry : entries) {
    if (LegacyGroup::IsEnabled(entry)) std::swap(*place++, entry);
  }
}

void ListDevices(const OwnedGroup& owned, const BbsTable& table) {
  owned.option->devices.clear();
  for (const uint16_t entry : owned.group.entries) {
    const uint8_t index = LegacyGroup::IndexOf(entry);
    owned.option->devices.push_back({index, BuildBbsDeviceName(table, index)});
  }
}

// The options of the stored `BootOrder` that have devices, each with its cached group.
std::vector<OwnedGroup> CachedGroupsInBootOrder() {
  std::vector<OwnedGroup> groups;
  for (const uint16_t number : StoredOrder(kBootKind)) {
    BootOption* option = FindBootOption(number);
    if (!option || option->devices.empty()) continue;
    if (auto group = CachedGroupOf(*option)) groups.push_back({option, *std::move(group)});
  }
  return groups;
}

// Puts the devices that the user disabled in place of the markers, and lists their paths.
void RestoreDisabledDevices(OwnedGroup& owned, const BbsTable& table, ByteWriter& disabled_paths) {
  std::vector<uint16_t>& entries = owned.group.entries;
  for (const BbsDevice& device : owned.option->devices) {
    if (owned.group.HasEnabled(device.index)) continue;
    const auto marker = std::find(entries.begin(), entries.end(), BootOptions().free_number());
    if (marker != entries.end()) *marker = device.index | LegacyGroup::kDisabled;
    if (const auto path = table.PathOf(device.index)) disabled_paths.Append(path->bytes());
  }
}

bool IsCounterpart(const LegacyGroup& a, const LegacyGroup& b, const BbsTable& table) {
  // USB sticks and fixed disks are both hard disks, but form two groups.
  const auto is_usb = [&table](const LegacyGroup& group) {
    return !group.entries.empty() &&
           table.IsUsbDevicePath(LegacyGroup::IndexOf(group.entries.front()));
  };
  return a.type == b.type && (!a.IsOfType(BbsDeviceType::HardDisk) || is_usb(a) == is_usb(b));
}

void CacheGroups(const std::vector<OwnedGroup>& groups) {
  ByteVector image = JoinGroups(groups);
  MarkDisabledDevices(image);
  engine::CurrentValues().Set(engine::variable::kLegacyDevOrder, image);
}

}  // namespace

Order BuildBbsDeviceLists(const Order& boot_order) {
  const Result<BbsTable> table = BbsTable::Locate();
  if (!table) return boot_order;
  uint32_t attributes = 0;
  const Result<Buffer> image = ReadVariableAlloc(kLegacyDevOrder, &attributes);
  if (!image || boot_order.empty()) {
    PublishGroupCount(0);
    return boot_order;
  }

  LegacyDevOrder stored = LegacyDevOrder::Parse(*image);
  for (LegacyGroup& group : stored.groups) {
    std::erase_if(group.entries,
                  [&](uint16_t entry) { return !table->Find(LegacyGroup::IndexOf(entry)); });
  }

  Order kept;
  std::vector<OwnedGroup> groups;
  for (const uint16_t number : boot_order) {
    BootOption& option = *FindBootOption(number);
    if (option.IsLegacy()) {
      const auto match = std::find_if(
          stored.groups.begin(), stored.groups.end(),
          [&](const LegacyGroup& group) { return MatchLegacyOptionGroup(option, group, *table); });
      if (match == stored.groups.end() && stored.damaged) return boot_order;
      if (match == stored.groups.end()) continue;
      groups.push_back({&option, std::move(*match)});
      stored.groups.erase(match);
    }
    kept.push_back(number);
  }

  for (OwnedGroup& owned : groups) {
    EnableUnlistedDevices(owned.group, *table);
    PutEnabledFirst(owned.group.entries);
    ListDevices(owned, *table);
  }
  KeepStoredValueIfRefused(UpdateVariable(kLegacyDevOrder, attributes, JoinGroups(groups)));
  PublishGroupCount(groups.size());
  return kept;
}

std::optional<LegacyGroup> CachedGroupOf(const BootOption& option) {
  return LegacyGroup::Read(engine::CurrentValues().Get(engine::variable::kLegacyDevOrder),
                           option.group_offset);
}

std::optional<LegacyGroup> StoredGroupOf(const BootOption& option) {
  return LegacyGroup::Read(StoredImage(), option.group_offset);
}

void MarkDisabledDevices(MutableBytes image) {
  for (LegacyGroup& group : LegacyDevOrder::Parse(image).groups) {
    for (uint16_t& entry : group.entries) {
      if (!LegacyGroup::IsEnabled(entry)) entry = BootOptions().free_number();
    }
    group.WriteBack(image);
  }
}

Status SaveBootOrders() {
  const Result<BbsTable> table = BbsTable::Locate();
  std::vector<OwnedGroup> groups = CachedGroupsInBootOrder();
  if (!table || groups.empty()) return Status::Success;

  ByteWriter disabled_paths;
  for (OwnedGroup& owned : groups) RestoreDisabledDevices(owned, *table, disabled_paths);
  const ByteVector image = JoinGroups(groups);
  CacheGroups(groups);

  AnnounceIfChanged(image);
  uint32_t attributes = 0;
  if (!ReadVariableAlloc(kLegacyDevOrder, &attributes)) attributes = kStoredRuntimeVariable;
  RETURN_IF_ERROR(UpdateVariable(kLegacyDevOrder, attributes, image));
  return UpdateVariable(kDisabledDevs, kStoredBootVariable, disabled_paths.bytes());
}

ByteVector MatchDefaultLegacyDevOrder(Bytes defaults) {
  const Result<BbsTable> table = BbsTable::Locate();
  const Buffer stored = StoredImage();
  const LegacyDevOrder candidates = LegacyDevOrder::Parse(defaults);
  if (!table || stored.size() != defaults.size() || candidates.damaged) return {};

  ByteVector image;
  for (const LegacyGroup& group : LegacyDevOrder::Parse(stored).groups) {
    const auto match = std::find_if(
        candidates.groups.begin(), candidates.groups.end(),
        [&](const LegacyGroup& candidate) { return IsCounterpart(group, candidate, *table); });
    if (match != candidates.groups.end()) match->AppendTo(image);
  }
  return image.size() == stored.size() ? image : ToVector(stored);
}

void ReorderLegacyDevOrder(Bytes source) {
  const LegacyDevOrder candidates = LegacyDevOrder::Parse(source);
  std::vector<OwnedGroup> groups = CachedGroupsInBootOrder();
  if (candidates.damaged || groups.empty()) return;

  // An option that finds no group among the candidates keeps the one that it has.
  for (OwnedGroup& owned : groups) {
    const auto match = std::find_if(candidates.groups.begin(), candidates.groups.end(),
                                    [&owned](const LegacyGroup& group) {
                                      return group.IsOfType(owned.option->legacy_type()) &&
                                             group.Has(owned.option->devices.front().index);
                                    });
    if (match != candidates.groups.end()) owned.group = *match;
  }
  AnnounceIfChanged(JoinGroups(groups));
  CacheGroups(groups);
}

}  // namespace boot
