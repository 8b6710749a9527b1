#pragma once

#include <memory>
#include <string_view>

#include "platform/bytes.h"
#include "platform/efi/file_system.h"
#include "platform/efi/firmware_volume.h"
#include "platform/result.h"

namespace ui {

enum class SeekOrigin { Start, Current, End };

// Something open for reading on one of the firmware's devices. Destroying it closes it.
class FileHandle {
 public:
  virtual ~FileHandle() = default;

  virtual uint64_t size() { return size_; }

  // Fills all of `buffer`, or fails and stays where it was: EndOfFile when there is not that much.
  virtual Status Read(MutableBytes buffer);

  // NotFound beyond the end; Unsupported for an offset from the end other than 0.
  virtual Status Seek(uint64_t offset, SeekOrigin origin);

 protected:
  explicit FileHandle(uint64_t size) : size_(size) {}

  // The range lies inside the file.
  virtual Status ReadAt(uint64_t position, MutableBytes buffer) = 0;

 private:
  uint64_t size_;
  uint64_t position_ = 0;
};

using FileHandlePtr = std::unique_ptr<FileHandle>;

// Devices are numbered in the order in which the firmware lists their protocol just now, and
// addresses, offsets, lengths and section types are hexadecimal. Null when nothing opens.
//
//   LABEL:path              on the first file system whose label begins so ('_' is a space)
//   fsN:path                on file system N
//   fvN:[name[:section]]    a file of firmware volume N by its name or the start of its GUID, or
//                           the whole volume; SectionType::All is the whole file
//   A:start[:length]        memory
//   BN:offset[:length]      block device N
//   LN:                     what Load File protocol N delivers
FileHandlePtr FileOpenByPath(std::string_view name, uint64_t mode = efi::kFileModeRead,
                             efi::SectionType default_section = efi::SectionType::All);

// The same without the search by label: only the numbered forms.
FileHandlePtr FileOpenByNumber(std::string_view name, uint64_t mode = efi::kFileModeRead,
                               efi::SectionType default_section = efi::SectionType::All);

}  // namespace ui
