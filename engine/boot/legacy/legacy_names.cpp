#include "engine/boot/legacy/legacy_names.h"

#include "engine/boot/identity/device_path_text.h"
#include "engine/boot/identity/drive_names.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/efi/block_io.h"
#include "platform/format.h"
#include "platform/hardware.h"
#include "platform/services.h"
#include "strings/boot.h"

namespace boot {
namespace {

constexpr size_t kMaxNameLength = 50;
constexpr uint32_t kParagraphSize = 16;
constexpr TextView kUnknown = u"Unknown";

Text ReadRealModeText(uint32_t address) {
  Text text;
  while (text.size() < kMaxNameLength) {
    const auto character = Hardware::ReadMemory<uint8_t>(address + text.size());
    if (!character) break;
    text += character;
  }
  return text;
}

Text TypeName(BbsDeviceType type) {
  constexpr std::pair<BbsDeviceType, StringId> kNames[] = {
      {BbsDeviceType::Floppy, strings::BbsFloppy},
      {BbsDeviceType::HardDisk, strings::BbsHardDisk},
      {BbsDeviceType::Optical, strings::BbsOptical},
      {BbsDeviceType::Usb, strings::BbsUsb},
      {BbsDeviceType::Network, strings::BbsNetwork},
      {BbsDeviceType::Bev, strings::BbsBev}};
  for (const auto& [named, id] : kNames) {
    if (named == type) return engine::GetText(id);
  }
  return Text(kUnknown);
}

Text PlainName(const BbsTable& table, uint8_t index) {
  const BbsTableEntry& entry = table.entries[index];
  const uint32_t description =
      entry.description_segment * kParagraphSize + entry.description_offset;
  if (description) return ReadRealModeText(description);
  const std::optional<Text> device =
      GetDeviceNameFromPath(table.PathOf(index).value_or({}), table.IsSataDrive(index));
  return FormatWideString(u"%s %s", device.value_or(Text(kUnknown)), TypeName(entry.type));
}

// The path of a drive that has no handle in the table because only its option ROM drives it.
DevicePath FindOptionRomDrive(const BbsTableEntry& entry) {
  if (entry.type == BbsDeviceType::Optical) return {};
  for (const efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
    const DevicePath path = DevicePath::OfHandle(handle).value_or({});
    const auto drive = path.Find<efi::LegacyDriveNode>();
    if (drive && drive->Bus == entry.bus && drive->Device == entry.device &&
        drive->Function == entry.function && drive->DriveNumber == entry.drive_number) {
      return path;
    }
  }
  return {};
}

}  // namespace

Text BuildBbsDeviceName(const BbsTable& table, uint8_t index) {
  Text name = PlainName(table, index);
  const Result<DevicePath> path = table.PathOf(index);
  if (const auto size = GetDiskSizeText(path ? *path : FindOptionRomDrive(table.entries[index]))) {
    name = FormatWideString(u"%s %s ", TrimTrailingBlanks(name), *size);
  }
  return name.substr(0, kMaxNameLength);
}

std::optional<Text> GetLegacyDeviceName(const BootOption& option) {
  const std::optional<LegacyGroup> group = CachedGroupOf(option);
  if (!group) return std::nullopt;
  if (group->entries.empty()) return option.description;
  if (group->entries.front() == BootOptions().free_number()) return u"Disabled in BBS Order";
  for (const BbsDevice& device : option.devices) {
    if (device.index == group->entries.front()) return device.name;
  }
  return option.description;
}

}  // namespace boot
