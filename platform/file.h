#pragma once

#include <memory>

#include "platform/buffer.h"
#include "platform/efi/file_system.h"
#include "platform/text.h"

// Closes a file or folder of the firmware's file protocol: a closed handle is gone whatever the
// drive says.
inline void CloseQuietly(efi::FileProtocol* file) {
  IgnoreStatus(file->Close(file), "a closed handle is gone whatever the drive says");
}

// An open file or folder of a file system. Destroying it closes it.
class File {
 public:
  static constexpr uint64_t kCreate =
      efi::kFileModeCreate | efi::kFileModeRead | efi::kFileModeWrite;

  struct Info : efi::FileInfo {
    bool IsFolder() const { return Attribute & efi::kFileDirectory; }

    Text name;
  };
  struct VolumeInfo : efi::FileSystemInfo {
    Text label;
  };

  static Result<File> OpenRoot(efi::Handle volume);
  // `path` counts from the root.
  static Result<File> Open(efi::Handle volume, const Text& path,
                           uint64_t mode = efi::kFileModeRead);

  Result<Info> GetInfo();
  Result<VolumeInfo> GetVolumeInfo();

  // Both fail unless every byte was moved. Writing does not shorten a longer file.
  Status ReadAt(uint64_t position, MutableBytes bytes);
  Status WriteFileAt(uint64_t position, Bytes bytes);

  Result<Buffer> ReadWholeFile();
  // The next entry of a folder; EndOfFile after the last.
  Result<Info> ReadEntry();

  // Within its folder. No other file may have the name.
  Status Rename(TextView name);
  Status Delete() &&;

 private:
  struct Close {
    void operator()(efi::FileProtocol* file) const { CloseQuietly(file); }
  };

  explicit File(efi::FileProtocol* file) : file_(file) {}

  Result<Buffer> ReadInfo(const Guid& type);

  std::unique_ptr<efi::FileProtocol, Close> file_;
};
