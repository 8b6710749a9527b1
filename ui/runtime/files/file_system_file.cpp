#include "platform/file.h"
#include "ui/runtime/files/devices.h"

namespace ui {
namespace {

constexpr size_t kLongestPath = 527;

class FileSystemFile : public FileHandle {
 public:
  FileSystemFile(File file, uint64_t size) : FileHandle(size), file_(std::move(file)) {}

 private:
  Status ReadAt(uint64_t position, MutableBytes buffer) override {
    return file_.ReadAt(position, buffer);
  }

  File file_;
};

}  // namespace

std::optional<Text> ReadVolumeLabel(efi::Handle volume) {
  Result<File> root = File::OpenRoot(volume);
  if (!root) return std::nullopt;
  const Result<File::VolumeInfo> info = root->GetVolumeInfo();
  return info ? std::optional(info->label) : std::nullopt;
}

FileHandlePtr FileHandleOpenFs(efi::Handle volume, std::string_view path, uint64_t mode) {
  if (path.size() > kLongestPath) return nullptr;
  Result<File> file = File::Open(volume, path.empty() ? u"\\" : Widen(path), mode);
  if (!file) return nullptr;
  const Result<File::Info> info = file->GetInfo();
  if (!info) return nullptr;
  return std::make_unique<FileSystemFile>(std::move(*file), info->FileSize);
}

}  // namespace ui
