#include "net/download/usb_copy.h"

#include <algorithm>

#include "net/debug_print.h"
#include "platform/device_path.h"
#include "platform/file.h"
#include "platform/formats/update_capsule.h"
#include "platform/replace_file.h"
#include "platform/services.h"

namespace net {
namespace {

constexpr TextView kCapsuleExtension = u".CAP";

bool IsUsbVolume(efi::Handle volume) {
  constexpr efi::NodeKind kStart[] = {efi::NodeKind::Acpi, efi::NodeKind::Pci, efi::NodeKind::Usb};
  const DevicePath path = DevicePath::OfHandle(volume).value_or({});
  const std::vector<DevicePathNode> nodes = path.Nodes();
  if (!nodes.empty()) NetDebugPrint("Copy volume first node type = %x\n", nodes.front().type());
  return nodes.size() >= std::size(kStart) &&
         std::equal(std::begin(kStart), std::end(kStart), nodes.begin(),
                    [](efi::NodeKind kind, const DevicePathNode& node) { return node.Is(kind); });
}

// A plain name in the root folder, of the kind that capsules have.
bool IsCapsuleName(TextView name) {
  const bool plain = std::none_of(name.begin(), name.end(), [](char16_t c) {
    return c < u' ' || c == u'\\' || c == u'/' || c == u':';
  });
  return plain && name.size() > kCapsuleExtension.size() && name.ends_with(kCapsuleExtension);
}

// A file of the name that is there already may only be replaced when it is a capsule itself: a
// user's file that happens to have the name stays as it is.
bool MayWriteOver(efi::Handle volume, const Text& path) {
  Result<File> file = File::Open(volume, path);
  if (file.status() == Status::NotFound) return true;
  if (!file) return false;
  const Result<File::Info> info = file->GetInfo();
  Guid start;
  return info && !info->IsFolder() && IsOk(file->ReadAt(0, AsMutableBytes(start))) &&
         start == UpdateCapsuleHeader::kGuid;
}

void WriteCopy(efi::Handle volume, const Text& path, Bytes contents) {
  if (!MayWriteOver(volume, path)) {
    NetDebugPrint("Copy not written: a file that is no capsule has that name = %r\n",
                  Status::AccessDenied);
    return;
  }
  const WriteOutcome outcome = ReplaceFile(volume, path, contents);
  const Status status = outcome == WriteOutcome::Written      ? Status::Success
                        : outcome == WriteOutcome::NotCreated ? Status::AccessDenied
                                                              : Status::VolumeFull;
  NetDebugPrint("Copy written = %r\n", status);
}

}  // namespace

void CopyFileToUsb(TextView name, Bytes contents) {
  NetDebugPrint("Copy to USB drives\n");
  NetDebugPrint("Copy name = %s\n", name);
  if (!IsCapsuleName(name)) return;
  const Text path = u'\\' + Text(name);
  const std::vector<efi::Handle> volumes = LocateHandles<efi::SimpleFileSystemProtocol>();
  NetDebugPrint("Copy volumes located\n");
  for (const efi::Handle volume : volumes) {
    NetDebugPrint("Copy volume seen\n");
    if (!IsUsbVolume(volume)) continue;
    NetDebugPrint("Copy volume is on a USB drive\n");
    WriteCopy(volume, path, contents);
    // The file is closed by now, which never fails.
    NetDebugPrint("Copy closed = %r\n", Status::Success);
  }
}

}  // namespace net
