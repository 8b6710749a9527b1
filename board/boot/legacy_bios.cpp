#include "board/boot/legacy_bios.h"

#include <algorithm>

#include "board/boot/board_variables.h"
#include "board/chipset/legacy_region.h"
#include "platform/byte_writer.h"
#include "platform/debug_console.h"
#include "platform/entry.h"
#include "platform/format.h"
#include "platform/formats/legacy_dev_order.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/setup_variable.h"

namespace board {
namespace {

struct Device {
  uint8_t index;
  BbsDeviceType type;
  std::string_view description;  // Without one the driver makes a name from the path.
};

constexpr Device kDevices[] = {{3, BbsDeviceType::HardDisk, "Legacy Disk A"},
                               {5, BbsDeviceType::HardDisk, "Legacy Disk B"},
                               {6, BbsDeviceType::Optical, ""},
                               {7, BbsDeviceType::Network, "Legacy Network Boot"}};

constexpr std::pair<BbsDeviceType, TextView> kGroups[] = {
    {BbsDeviceType::HardDisk, u"Hard Drive"},
    {BbsDeviceType::Optical, u"CD/DVD Drive"},
    {BbsDeviceType::Network, u"Network Card"}};

constexpr uint32_t kParagraphSize = 16;

LegacyGroup DefaultGroup(BbsDeviceType type) {
  LegacyGroup group{static_cast<uint32_t>(type)};
  for (const Device& device : kDevices) {
    if (device.type == type) group.entries.push_back(device.index);
  }
  return group;
}

bool HasSameDevices(const LegacyGroup& stored, const LegacyGroup& present) {
  return stored.type == present.type && stored.entries.size() == present.entries.size() &&
         std::all_of(present.entries.begin(), present.entries.end(),
                     [&stored](uint16_t index) { return stored.Has(index); });
}

// The user's order survives for each group whose devices are still the same.
void PublishDeviceOrders() {
  const LegacyDevOrder stored =
      LegacyDevOrder::Parse(ReadVariableAlloc(boot_variable::kLegacyDevOrder).value_or({}));
  ByteVector defaults;
  ByteVector current;
  bool intact = !stored.damaged && stored.groups.size() == std::size(kGroups);
  for (const auto& [type, name] : kGroups) {
    const LegacyGroup present = DefaultGroup(type);
    const auto kept = std::find_if(
        stored.groups.begin(), stored.groups.end(),
        [&present](const LegacyGroup& group) { return HasSameDevices(group, present); });
    intact &= kept != stored.groups.end();
    (kept != stored.groups.end() ? *kept : present).AppendTo(current);
    present.AppendTo(defaults);
  }
  WriteVariableIfPossible(boot_variable::kDefaultLegacyDevOrder, kVolatileBootVariable, defaults);
  if (!intact)
    WriteVariableIfPossible(boot_variable::kLegacyDevOrder, kStoredRuntimeVariable, current);
}

LoadOption OptionFor(BbsDeviceType type, TextView name) {
  ByteWriter node;
  node.Write(efi::BbsNode{static_cast<uint16_t>(type)}).TerminatedAscii("");
  return {.description = Text(name), .path = DevicePath().Append(efi::NodeKind::Bbs, node.bytes())};
}

}  // namespace

std::vector<LoadOption> LegacyBios::Install() {
  const SetupVariable setup = ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>()).value_or({});
  if (!OptionalStandIns::Read().legacy_bios || setup.boot_mode == BootMode::UefiOnly) return {};

  AddDevices();
  protocol_.LegacyBoot = PROTOCOL_MEMBER(LegacyBios::LegacyBoot);
  protocol_.GetBbsInfo = PROTOCOL_MEMBER(LegacyBios::GetBbsInfo);
  InstallFixedProtocol(protocol_);
  PublishDeviceOrders();

  std::vector<LoadOption> options;
  for (const auto& [type, name] : kGroups) options.push_back(OptionFor(type, name));
  return options;
}

void LegacyBios::AddDevices() {
  table_.fill({.priority = BbsTableEntry::kIgnoreEntry});
  for (const Device& device : kDevices) {
    paths_.push_back(DevicePath()
                         .Append(efi::HardwareVendorNode{kPrivateGuid})
                         .Append(efi::SataNode{device.index}));
    efi::Handle handle = nullptr;
    InstallFixedProtocol(handle, *paths_.back().get());

    LegacyRegionProtocol::Block text{};
    if (!device.description.empty()) {
      IgnoreStatus(UpperMemory().Copy(device.description.data(), kParagraphSize,
                                      device.description.size() + 1, &text),
                   "a description that does not fit is shown as none");
    }
    table_[device.index] = {
        .priority = BbsTableEntry::kUnprioritized,
        .type = device.type,
        .description_segment = static_cast<uint16_t>(text.address / kParagraphSize),
        .handle = handle};
  }
}

Status LegacyBios::LegacyBoot(const void*, uint32_t, void*) {
  Text line = u"legacy boot";
  for (uint16_t priority = 0; priority < table_.size(); ++priority) {
    for (size_t index = 0; index < table_.size(); ++index) {
      if (table_[index].priority == priority) line += FormatWideString(u" %d", index);
    }
  }
  WriteDebugLine(line);
  return Status::NotFound;
}

Status LegacyBios::GetBbsInfo(uint16_t* hdd_count, LegacyHddInfo** hdd_info, uint16_t* bbs_count,
                              BbsTableEntry** bbs_table) {
  *hdd_count = 0;
  *hdd_info = nullptr;
  *bbs_count = table_.size();
  *bbs_table = table_.data();
  return Status::Success;
}

LegacyBios& CompatibilityModule() { return Singleton<LegacyBios>(); }

}  // namespace board
