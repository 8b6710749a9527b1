#pragma once

#include <optional>

#include "ui/runtime/files/file_handle.h"

namespace ui {

// A stream over a file of less than 4 GiB. Destroying it closes the file.
class FileObject {
 public:
  enum class Backing { BuiltIn, Device };

  FileObject(FileHandlePtr handle, Backing backing)
      : handle_(std::move(handle)), backing_(backing) {}

  uint32_t Size() const { return static_cast<uint32_t>(handle_->size()); }

  // The size of `buffer`, or 0 and an unchanged position: there are no partial reads.
  size_t Read(MutableBytes buffer) { return IsError(handle_->Read(buffer)) ? 0 : buffer.size(); }
  Status Seek(uint64_t offset, SeekOrigin origin);

 private:
  FileHandlePtr handle_;
  Backing backing_;
};

// "DroidSans.ttf" is the built-in font. "file://path" is looked for on the file system that the
// driver was loaded from, then on the others; "file://fsN:\path" also names a file system itself.
std::optional<FileObject> FileOpen(std::string_view name, uint64_t mode);
inline std::optional<FileObject> FileOpenForRead(std::string_view name) {
  return FileOpen(name, efi::kFileModeRead);
}

// The bytes behind "DroidSans.ttf", for a reader that needs no copy.
Bytes BuiltInFontFile();

}  // namespace ui
