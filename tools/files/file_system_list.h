#pragma once

#include <span>
#include <vector>

#include "platform/device_path.h"
#include "platform/file.h"
#include "platform/replace_file.h"

namespace tools {

struct Drive {
  efi::Handle handle;
  Text name;   // "fs2:\": what a path on the drive begins with.
  Text label;  // For show only: USB labels are numbered among the USB drives.
};

// In the order in which the folder gives them.
using DirectoryListing = std::vector<File::Info>;

// A file is listed when its name contains one of these, anywhere.
using NamePatterns = std::array<TextView, 2>;

// A USB node comes before any other messaging node, and no optical medium after it: a disc in a
// USB drive is nowhere to save to.
bool LiesOnUsb(const DevicePath& path);

// The machine's file systems at one moment. Each tool has a list of its own. Paths are a drive's
// name and a path inside it: "fs2:\DIR\FILE".
class FileSystemList {
 public:
  // With the terminator.
  static constexpr size_t kPathCapacity = 350;

  static FileSystemList EnumerateFileSystems();

  std::span<const Drive> drives() const { return drives_; }
  std::span<const Drive> usb_drives() const { return usb_drives_; }

  Result<File> OpenFileOnVolume(TextView path, uint64_t mode = efi::kFileModeRead) const;
  // Also fails for an empty file.
  Result<Buffer> ReadWholeFile(TextView path) const;

  // The matching files and all folders but ".".
  Result<DirectoryListing> ListDirectory(TextView folder, const NamePatterns& patterns) const;

  // A file that has the path already is only given up once the new one is whole on the drive.
  WriteOutcome ReplaceFile(TextView path, Bytes contents) const;

 private:
  struct Place {
    efi::Handle volume;
    TextView path;  // From the volume's root.
  };
  Result<Place> Find(TextView path) const;

  std::vector<Drive> drives_;
  std::vector<Drive> usb_drives_;
};

}  // namespace tools
