#pragma once

#include <optional>

#include "platform/text.h"
#include "ui/runtime/files/file_handle.h"

// The kinds of FileHandle. Each opener gives null when it fails, and takes a null device.
namespace ui {

struct ByteRange {
  uint64_t start;
  uint64_t length;  // 0 means up to the end.
};

std::optional<Text> ReadVolumeLabel(efi::Handle volume);
FileHandlePtr FileHandleOpenFs(efi::Handle volume, std::string_view path, uint64_t mode);

FileHandlePtr FileHandleOpenFv(efi::Handle volume, std::string_view name, efi::SectionType section);

FileHandlePtr OpenMemory(ByteRange range);
FileHandlePtr OpenBlockDevice(efi::Handle device, ByteRange range);
FileHandlePtr OpenLoadFile(efi::Handle device);

}  // namespace ui
