#include "engine/boot/legacy/bbs_table.h"

#include "platform/protocols/hdd_security.h"
#include "platform/services.h"

namespace boot {
namespace {

constexpr size_t kDrivesPerChannel = 2;
constexpr uint16_t kSataSpeeds = 0b110;

}  // namespace

LegacyBiosProtocol* LocateLegacyBios() { return LocateProtocol<LegacyBiosProtocol>(); }

Result<BbsTable> BbsTable::Locate() {
  auto* bios = LocateLegacyBios();
  if (!bios) return Status::NotFound;
  uint16_t channel_count = 0;
  uint16_t entry_count = 0;
  LegacyHddInfo* channels = nullptr;
  BbsTableEntry* entries = nullptr;
  RETURN_IF_ERROR(bios->GetBbsInfo(bios, &channel_count, &channels, &entry_count, &entries));
  return BbsTable{{entries, entries ? entry_count : 0u}, {channels, channels ? channel_count : 0u}};
}

BbsTableEntry* BbsTable::Find(size_t index) const {
  return index < entries.size() ? &entries[index] : nullptr;
}

Result<DevicePath> BbsTable::PathOf(size_t index) const {
  const BbsTableEntry* entry = Find(index);
  if (!entry || !entry->handle) return Status::NotFound;
  return DevicePath::OfHandle(entry->handle);
}

bool BbsTable::IsUsbDevicePath(size_t index) const {
  const DevicePath path = PathOf(index).value_or({});
  return path.Contains(efi::NodeKind::Usb) || path.Contains(efi::NodeKind::UsbClass) ||
         path.Contains(efi::NodeKind::UsbWwid);
}

bool BbsTable::IsSataDrive(size_t index) const {
  // Index 0 is the floppy drive.
  if (index == 0 || index > channels.size() * kDrivesPerChannel) return false;
  const size_t drive = index - 1;
  const uint16_t capabilities =
      channels[drive / kDrivesPerChannel]
          .identify[drive % kDrivesPerChannel][AtaIdentifyData::kSataCapabilities];
  return capabilities != AtaIdentifyData::kNotReported && (capabilities & kSataSpeeds);
}

}  // namespace boot
