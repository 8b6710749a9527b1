#include "tools/files/file_system_list.h"

#include <algorithm>

#include "platform/device_path.h"
#include "platform/format.h"
#include "platform/services.h"

namespace tools {
namespace {

constexpr TextView kDrivePrefix = u"fs";
constexpr int kMegabyteShift = 20;

bool IsOnUsb(efi::Handle volume) {
  const Result<DevicePath> path = DevicePath::OfHandle(volume);
  return path && LiesOnUsb(*path);
}

std::optional<uint64_t> ParseVolumeIndex(TextView path) {
  if (!path.starts_with(kDrivePrefix)) return std::nullopt;
  path.remove_prefix(kDrivePrefix.size());
  return ParseUnsigned(path.substr(0, path.find(u':')));
}

bool IsListed(const File::Info& entry, const NamePatterns& patterns) {
  if (entry.IsFolder()) return entry.name != u".";
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](TextView pattern) { return entry.name.find(pattern) != Text::npos; });
}

}  // namespace

bool LiesOnUsb(const DevicePath& path) {
  bool is_usb = false;
  for (const DevicePathNode& node : path.Nodes()) {
    if (node.Is(efi::NodeKind::CdRom)) return false;
    if (node.Is(efi::NodeKind::Usb)) {
      is_usb = true;
    } else if (node.type() == efi::NodeType::Messaging || node.type() == efi::NodeType::End) {
      break;
    }
  }
  return is_usb;
}

FileSystemList FileSystemList::EnumerateFileSystems() {
  FileSystemList list;
  for (const efi::Handle handle : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const Text name = FormatWideString(u"fs%d:\\", list.drives_.size());
    Drive& drive = list.drives_.emplace_back(Drive{handle, name, name});
    Result<File> root = File::OpenRoot(handle);
    if (!root) continue;

    Drive as_usb = drive;
    if (const Result<File::VolumeInfo> info = root->GetVolumeInfo()) {
      const uint64_t megabytes = info->VolumeSize >> kMegabyteShift;
      drive.label = FormatWideString(u"%s [%d MB]", name, megabytes);
      as_usb.label = FormatWideString(u"fs%d:\\ [USB %d MB]", list.usb_drives_.size(), megabytes);
    }
    if (IsOnUsb(handle)) list.usb_drives_.push_back(as_usb);
  }
  return list;
}

Result<FileSystemList::Place> FileSystemList::Find(TextView path) const {
  const std::optional<uint64_t> index = ParseVolumeIndex(path);
  const size_t root = path.find(u'\\');
  if (!index || *index >= drives_.size() || root == TextView::npos) return Status::NotFound;
  if (path.size() >= kPathCapacity) return Status::BadBufferSize;
  return Place{drives_[*index].handle, path.substr(root)};
}

Result<File> FileSystemList::OpenFileOnVolume(TextView path, uint64_t mode) const {
  ASSIGN_OR_RETURN(const Place place, Find(path));
  return File::Open(place.volume, Text(place.path), mode);
}

Result<Buffer> FileSystemList::ReadWholeFile(TextView path) const {
  ASSIGN_OR_RETURN(File file, OpenFileOnVolume(path));
  ASSIGN_OR_RETURN(Buffer contents, file.ReadWholeFile());
  if (contents.empty()) return Status::EndOfFile;
  return contents;
}

Result<DirectoryListing> FileSystemList::ListDirectory(TextView folder,
                                                       const NamePatterns& patterns) const {
  ASSIGN_OR_RETURN(File directory, OpenFileOnVolume(folder));
  DirectoryListing listing;
  while (Result<File::Info> entry = directory.ReadEntry()) {
    if (IsListed(*entry, patterns)) listing.push_back(std::move(*entry));
  }
  return listing;
}

WriteOutcome FileSystemList::ReplaceFile(TextView path, Bytes contents) const {
  const Result<Place> place = Find(path);
  if (!place) return WriteOutcome::NotCreated;
  return ::ReplaceFile(place->volume, place->path, contents);
}

}  // namespace tools
