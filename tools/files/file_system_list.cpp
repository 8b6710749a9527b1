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

Result<File> FileSystemList::OpenFileOnVolume(TextView path, uint64_t mode) const {
  const std::optional<uint64_t> index = ParseVolumeIndex(path);
  const size_t root = path.find(u'\\');
  if (!index || *index >= drives_.size() || root == TextView::npos) return Status::NotFound;
  if (path.size() >= kPathCapacity) return Status::BadBufferSize;
  return File::Open(drives_[*index].handle, Text(path.substr(root)), mode);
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
  const auto remove = [this](TextView doomed) {
    Result<File> file = OpenFileOnVolume(doomed, efi::kFileModeRead | efi::kFileModeWrite);
    return file ? std::move(*file).Delete() : file.status();
  };

  // A file that cannot be opened just now may still be there.
  const bool exists = OpenFileOnVolume(path).status() != Status::NotFound;
  const Text draft_path = Text(path) + (exists ? u"~" : u"");
  remove(draft_path);
  Result<File> draft = OpenFileOnVolume(draft_path, File::kCreate);
  if (!draft) return WriteOutcome::NotCreated;

  if (IsError(draft->WriteFileAt(0, contents)) || (exists && IsError(remove(path)))) {
    std::move(*draft).Delete();
    return WriteOutcome::NotWritten;
  }
  if (!exists || IsOk(draft->Rename(path.substr(path.rfind(u'\\') + 1)))) {
    return WriteOutcome::Written;
  }

  // The old file is gone already, so the new one is written under its name once more. The draft
  // is kept only when that fails too, so that the bytes stay on the drive.
  Result<File> target = OpenFileOnVolume(path, File::kCreate);
  if (!target || IsError(target->WriteFileAt(0, contents))) {
    if (target) std::move(*target).Delete();
    return WriteOutcome::NotWritten;
  }
  std::move(*draft).Delete();
  return WriteOutcome::Written;
}

}  // namespace tools
