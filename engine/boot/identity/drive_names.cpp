#include "engine/boot/identity/drive_names.h"

#include <algorithm>

#include "engine/boot/identity/connectors.h"
#include "engine/boot/identity/handle_users.h"
#include "engine/boot/launch/boot_paths.h"
#include "engine/boot/options/option_table.h"
#include "platform/efi/block_io.h"
#include "platform/efi/file_system.h"
#include "platform/format.h"
#include "platform/services.h"

namespace boot {
namespace {

using efi::BlockIoProtocol;

constexpr efi::NodeKind kDriveNodes[] = {efi::NodeKind::Atapi, efi::NodeKind::Usb,
                                         efi::NodeKind::Sata, efi::NodeKind::Nvme,
                                         efi::NodeKind::LegacyDrive};
constexpr uint32_t kUnknownBlockSize = 0xFFFF;
constexpr unsigned kMegabyteShift = 20;
constexpr size_t kMaxModelLength = 99;

DevicePath WithoutLastNode(const DevicePath& path) {
  const std::vector<DevicePathNode> nodes = path.Nodes();
  DevicePath shorter;
  for (size_t i = 0; i + 1 < nodes.size(); ++i) shorter.Append(nodes[i]);
  return shorter;
}

bool IsPartition(efi::Handle handle) {
  const auto* disk = HandleProtocol<BlockIoProtocol>(handle);
  return disk && disk->Media->LogicalPartition;
}

Text GetDriveModelText(efi::Handle drive) {
  std::optional<Text> name = GetControllerDisplayName(drive);
  DevicePath path = DevicePath::OfHandle(drive).value_or({});
  while (!name && !path.empty()) {
    path = WithoutLastNode(path);
    if (const auto controller = LocateDevicePath(efi::DevicePathProtocol::kGuid, path)) {
      name = GetControllerDisplayName(controller->handle, drive);
    }
  }
  return TrimTrailingBlanks(name.value_or(Text()).substr(0, kMaxModelLength));
}

Text BuildBootDriveName(const DevicePath& short_path, const Text& description) {
  const Result<DevicePath> path = FindBlockIoForPath(short_path);
  if (!path || !LocateDevicePath(efi::SimpleFileSystemProtocol::kGuid, *path)) {
    return FormatWideString(u"%s (Drive not present)", description);
  }
  const Result<LocatedDevice> partition = LocateDevicePath(BlockIoProtocol::kGuid, *path);
  if (!partition) return description;
  const efi::Handle drive = GetPhysicalDriveHandle(partition->handle);
  if (drive == partition->handle) return description;

  const Text model = GetDriveModelText(drive);
  const std::optional<unsigned> connector = GetDrivePortNumber(drive);
  if (connector == kM2Connector) return FormatWideString(u"%s (M.2: %s)", description, model);
  if (connector) return FormatWideString(u"%s (SATA6G_%d: %s)", description, *connector + 1, model);
  return model.empty() ? description : FormatWideString(u"%s (%s)", description, model);
}

}  // namespace

Text TrimTrailingBlanks(TextView text) {
  return Text(text.substr(0, text.find_last_not_of(u' ') + 1));
}

efi::Handle GetPhysicalDriveHandle(efi::Handle handle) {
  if (!IsPartition(handle)) return handle;
  for (DevicePath path = DevicePath::OfHandle(handle).value_or({}); !path.empty();) {
    path = WithoutLastNode(path);
    const Result<LocatedDevice> parent = LocateDevicePath(BlockIoProtocol::kGuid, path);
    if (parent && !IsPartition(parent->handle)) return parent->handle;
  }
  return handle;
}

std::optional<Text> GetDiskSizeText(const DevicePath& path) {
  if (std::none_of(std::begin(kDriveNodes), std::end(kDriveNodes),
                   [&path](efi::NodeKind kind) { return path.Contains(kind); })) {
    return std::nullopt;
  }
  const Result<LocatedDevice> found = LocateDevicePath(BlockIoProtocol::kGuid, path);
  if (!found) return std::nullopt;
  const efi::BlockIoMedia& media =
      *HandleProtocol<BlockIoProtocol>(GetPhysicalDriveHandle(found->handle))->Media;
  if (!media.MediaPresent || media.BlockSize == kUnknownBlockSize) return std::nullopt;
  return FormatWideString(u" (%dMB) ", (media.LastBlock + 1) * media.BlockSize >> kMegabyteShift);
}

void RenameBootDriveOptions() {
  for (BootOption& option : BootOptions()) {
    if (!IsShortHardDrivePath(option.path)) continue;
    option.description = BuildBootDriveName(option.path, option.base_description);
  }
}

}  // namespace boot
