#include "engine/boot/launch/boot_paths.h"

#include <limits>

#include "platform/efi/block_io.h"
#include "platform/efi/file_system.h"
#include "platform/efi/usb_io.h"
#include "platform/formats/load_option.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace boot {
namespace {

bool IsSamePartition(const efi::HardDriveNode& a, const efi::HardDriveNode& b) {
  return a.PartitionNumber == b.PartitionNumber && a.SignatureType == b.SignatureType &&
         a.Signature == b.Signature;
}

template <typename T>
bool Accepts(T wanted, T actual) {
  return wanted == std::numeric_limits<T>::max() || wanted == actual;
}

Text SerialNumberOf(efi::UsbIoProtocol& usb, const efi::UsbDeviceDescriptor& device) {
  uint16_t* languages = nullptr;
  uint16_t size = 0;
  char16_t* serial = nullptr;
  if (!device.StrSerialNumber || IsError(usb.UsbGetSupportedLanguages(&usb, &languages, &size)) ||
      size < sizeof *languages ||
      IsError(usb.UsbGetStringDescriptor(&usb, *languages, device.StrSerialNumber, &serial))) {
    return {};
  }
  return TakePoolText(serial);
}

bool Describes(const DevicePathNode& node, efi::UsbIoProtocol& usb) {
  efi::UsbDeviceDescriptor device{};
  if (IsError(usb.UsbGetDeviceDescriptor(&usb, &device))) return false;
  if (const auto wanted = node.As<efi::UsbClassNode>()) {
    return Accepts(wanted->VendorId, device.IdVendor) &&
           Accepts(wanted->ProductId, device.IdProduct) &&
           Accepts(wanted->DeviceClass, device.DeviceClass) &&
           Accepts(wanted->DeviceSubClass, device.DeviceSubClass) &&
           Accepts(wanted->DeviceProtocol, device.DeviceProtocol);
  }
  const auto wanted = node.As<efi::UsbWwidNode>();
  return wanted && wanted->VendorId == device.IdVendor && wanted->ProductId == device.IdProduct &&
         TextFromField(node.data.subspan(sizeof *wanted)) == SerialNumberOf(usb, device);
}

bool HasDefaultBootFile(efi::Handle volume) {
  if (!HandleProtocol<efi::SimpleFileSystemProtocol>(volume)) return false;
  const Result<DevicePath> file = FilePathOn(volume, kDefaultBootFile);
  const Result<efi::Handle> image = file ? LoadBootImage(*file) : file.status();
  if (image) ReleaseQuietly(BootServices().UnloadImage(*image));
  return image.ok();
}

}  // namespace

bool IsShortHardDrivePath(const DevicePath& path) {
  return path.get()->Kind == efi::NodeKind::HardDrive;
}

Result<DevicePath> FindBlockIoForPath(const DevicePath& short_path) {
  if (!IsShortHardDrivePath(short_path)) return Status::InvalidParameter;
  const std::vector<DevicePathNode> nodes = short_path.Nodes();
  const auto wanted = nodes.front().As<efi::HardDriveNode>();
  if (!wanted) return Status::NotFound;

  for (const efi::Handle handle : LocateHandles<efi::BlockIoProtocol>()) {
    DevicePath path = DevicePath::OfHandle(handle).value_or({});
    if (path.empty() || !HandleProtocol<efi::BlockIoProtocol>(handle)->Media->LogicalPartition) {
      continue;
    }
    const auto partition = path.Nodes().back().As<efi::HardDriveNode>();
    if (!partition || !IsSamePartition(*partition, *wanted)) continue;
    for (const DevicePathNode& node : std::span(nodes).subspan(1)) path.Append(node);
    return path;
  }
  return Status::NotFound;
}

efi::Handle FindRemovableFileSystem(const DevicePath& path) {
  const efi::NodeKind kind = path.get()->Kind;
  if (kind != efi::NodeKind::UsbClass && kind != efi::NodeKind::UsbWwid) return nullptr;
  for (const efi::Handle device : LocateHandles<efi::UsbIoProtocol>()) {
    if (!Describes(path.Nodes().front(), *HandleProtocol<efi::UsbIoProtocol>(device))) continue;
    // The partitions of a disk, and a file system on the whole of it, have its Disk I/O open.
    for (const efi::OpenProtocolEntry& user : ProtocolOpeners(device, efi::DiskIoProtocol::kGuid)) {
      if (HasDefaultBootFile(user.ControllerHandle)) return user.ControllerHandle;
    }
  }
  return nullptr;
}

Result<DevicePath> FilePathOn(efi::Handle volume, TextView file) {
  ASSIGN_OR_RETURN(DevicePath path, DevicePath::OfHandle(volume));
  return path.AppendFile(file);
}

Result<efi::Handle> LoadBootImage(const DevicePath& path) {
  efi::Handle image = nullptr;
  const Status status =
      BootServices().LoadImage(true, ImageHandle(), path.get(), nullptr, 0, &image);
  if (IsOk(status)) return image;
  // An image that may not be started is loaded all the same.
  if (status == Status::SecurityViolation && image)
    ReleaseQuietly(BootServices().UnloadImage(image));
  return status;
}

}  // namespace boot
