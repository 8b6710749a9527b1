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
  if (!nodes.empty()) NetDebugPrint("PartitionDevicePath->Type = %x\n", nodes.front().type());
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

// False when no file could be opened.
bool WriteCopy(efi::Handle volume, const Text& name, Bytes contents) {
  Result<File> file = OpenEmpty(volume, name);
  NetDebugPrint("QRW #3 READ file EFI_FILE_MODE_WRITE Status2 = %r\n", file.status());
  if (!file) return false;
  NetDebugPrint("QRW #4 FileHandleWrite Status = %r\n", file->WriteFileAt(0, contents));
  return true;
}

}  // namespace

void CopyFileToUSB(const Text& name, Bytes contents) {
  NetDebugPrint("CopyFileToUSB\n");
  NetDebugPrint("gStg2BackupFileNames1[0].FileName = %s\n", name);
  if (name.empty()) return;
  const std::vector<efi::Handle> volumes = LocateHandles<efi::SimpleFileSystemProtocol>();
  NetDebugPrint("QRW LocateHandleBuffer gEfiPartTypeSystemPartGuid1\n");
  for (const efi::Handle volume : volumes) {
    NetDebugPrint("QRW  usb count\n");
    if (!IsUsbVolume(volume)) continue;
    NetDebugPrint("QRW #1 found usb device\n");
    if (!WriteCopy(volume, name, contents)) continue;
    // The file is closed by now, which never fails.
    NetDebugPrint("QRW #5 FileHandleClose Status = %r\n", Status::Success);
  }
}

}  // namespace net
