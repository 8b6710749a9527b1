#include "ui/runtime/files/file_object.h"

#include <algorithm>
#include <string>

#include "embedded/BuiltInFont.h"
#include "platform/efi/loaded_image.h"
#include "platform/services.h"
#include "ui/runtime/files/devices.h"

namespace ui {
namespace {

constexpr std::string_view kBuiltInFontName = "DroidSans.ttf";
constexpr TextView kScheme = u"file://";

bool StartsWithIgnoringCase(std::string_view text, TextView start) {
  return EqualsIgnoringCase(Widen(text.substr(0, start.size())), start);
}

// "fsN:\path": file system N names itself.
bool IsNumberedPath(std::string_view text) {
  constexpr TextView kPrefix = u"fs";
  constexpr std::string_view kRoot = ":\\";
  const size_t colon = text.find(kRoot);
  if (!StartsWithIgnoringCase(text, kPrefix) || colon == text.npos || text.ends_with(kRoot)) {
    return false;
  }
  return ParseUnsigned(Widen(text.substr(kPrefix.size(), colon - kPrefix.size()))).has_value();
}

// Volumes go by their number and never by their label, which a removable drive chooses for itself.
FileHandlePtr SearchFileSystems(std::string_view rest, uint64_t mode) {
  const std::string path = "\\" + std::string(rest);
  const auto* image = HandleProtocol<efi::LoadedImageProtocol>(ImageHandle());
  const efi::Handle own_volume = image != nullptr ? image->DeviceHandle : nullptr;
  if (FileHandlePtr file = FileHandleOpenFs(own_volume, path, mode)) return file;

  if (IsNumberedPath(rest)) return FileOpenByNumber(rest, mode);
  for (efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    if (volume == own_volume) continue;
    if (FileHandlePtr file = FileHandleOpenFs(volume, path, mode)) return file;
  }
  return nullptr;
}

}  // namespace

Status FileObject::Seek(uint64_t offset, SeekOrigin origin) {
  if (backing_ == Backing::Device) return handle_->Seek(offset, origin);
  const Status status = handle_->Seek(origin == SeekOrigin::End ? 0 : offset, origin);
  return IsError(status) ? Status::InvalidParameter : status;
}

std::optional<FileObject> FileOpen(std::string_view name, uint64_t mode) {
  if (name == kBuiltInFontName) {
    const Bytes font = BuiltInFontFile();
    return FileObject(OpenMemory({reinterpret_cast<uintptr_t>(font.data()), font.size()}),
                      FileObject::Backing::BuiltIn);
  }
  if (!StartsWithIgnoringCase(name, kScheme)) return std::nullopt;
  FileHandlePtr file = SearchFileSystems(name.substr(kScheme.size()),
                                         mode & (efi::kFileModeRead | efi::kFileModeWrite));
  if (!file || file->size() > UINT32_MAX) return std::nullopt;
  return FileObject(std::move(file), FileObject::Backing::Device);
}

Bytes BuiltInFontFile() { return embedded::BuiltInFont(); }

}  // namespace ui
