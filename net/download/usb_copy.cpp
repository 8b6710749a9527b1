#include "net/download/usb_copy.h"

#include "net/debug_print.h"
#include "platform/device_path.h"
#include "platform/file.h"
#include "platform/services.h"

namespace net {
namespace {

bool IsUsbVolume(efi::Handle volume) {
  constexpr efi::NodeKind kStart[] = {efi::NodeKind::Acpi, efi::NodeKind::Pci, efi::NodeKind::Usb};
  const DevicePath path = DevicePath::OfHandle(volume).value_or({});
  const std::vector<DevicePathNode> nodes = path.Nodes();
  return nodes.size() >= std::size(kStart) &&
         std::equal(std::begin(kStart), std::end(kStart), nodes.begin(),
                    [](efi::NodeKind kind, const DevicePathNode& node) { return node.Is(kind); });
}

Result<File> OpenEmpty(efi::Handle volume, const Text& name) {
  ASSIGN_OR_RETURN(File file, File::Open(volume, name, File::kCreate));
  ASSIGN_OR_RETURN(const File::Info info, file.GetInfo());
  if (info.IsFolder()) return Status::AccessDenied;
  if (info.FileSize == 0) return file;
  RETURN_IF_ERROR(std::move(file).Delete());
  return File::Open(volume, name, File::kCreate);
}

}  // namespace

void CopyFileToUSB(const Text& name, Bytes contents) {
  NetDebugPrint("CopyFileToUSB\n");
  NetDebugPrint("gStg2BackupFileNames1[0].FileName = %s\n", name);
  if (name.empty()) return;
  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    NetDebugPrint("QRW  usb count\n");
    if (!IsUsbVolume(volume)) continue;
    NetDebugPrint("QRW #1 found usb device\n");
    Result<File> file = OpenEmpty(volume, name);
    NetDebugPrint("QRW #3 READ file EFI_FILE_MODE_WRITE Status2 = %r\n", file.status());
    if (!file) continue;
    const Status written = file->WriteFileAt(0, contents);
    NetDebugPrint("QRW #4 FileHandleWrite Status = %r\n", written);
    // A part of the image would pass for the whole of it.
    if (IsError(written)) std::move(*file).Delete();
  }
}

}  // namespace net
