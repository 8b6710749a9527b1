#include "platform/buffer.h"
#include "platform/byte_reader.h"
#include "platform/services.h"
#include "ui/runtime/files/devices.h"

namespace ui {
namespace {

constexpr size_t kLongestPath = 527;

struct CloseFile {
  void operator()(efi::FileProtocol* file) const { file->Close(file); }
};
using OpenFile = std::unique_ptr<efi::FileProtocol, CloseFile>;

OpenFile OpenRoot(efi::Handle volume) {
  auto* file_system = HandleProtocol<efi::SimpleFileSystemProtocol>(volume);
  efi::FileProtocol* root = nullptr;
  if (file_system == nullptr || IsError(file_system->OpenVolume(file_system, &root)))
    return nullptr;
  return OpenFile(root);
}

// The structure and the name that follows it.
template <typename Info>
Result<Buffer> ReadInfo(efi::FileProtocol& file) {
  size_t size = 0;
  if (file.GetInfo(&file, &Info::kGuid, &size, nullptr) != Status::BufferTooSmall ||
      size < sizeof(Info)) {
    return Status::DeviceError;
  }
  ASSIGN_OR_RETURN(Buffer info, Buffer::Allocate(size));
  RETURN_IF_ERROR(file.GetInfo(&file, &Info::kGuid, &size, info.data()));
  return info;
}

class FileSystemFile : public FileHandle {
 public:
  FileSystemFile(OpenFile file, uint64_t size) : FileHandle(size), file_(std::move(file)) {}

 private:
  Status ReadAt(uint64_t position, MutableBytes buffer) override {
    size_t size = buffer.size();
    RETURN_IF_ERROR(file_->SetPosition(file_.get(), position));
    RETURN_IF_ERROR(file_->Read(file_.get(), &size, buffer.data()));
    return size == buffer.size() ? Status::Success : Status::EndOfFile;
  }

  OpenFile file_;
};

}  // namespace

std::optional<Text> ReadVolumeLabel(efi::Handle volume) {
  const OpenFile root = OpenRoot(volume);
  if (!root) return std::nullopt;
  const Result<Buffer> info = ReadInfo<efi::FileSystemInfo>(*root);
  if (!info) return std::nullopt;
  return TextFromField(info->bytes().subspan(sizeof(efi::FileSystemInfo)));
}

FileHandlePtr FileHandleOpenFs(efi::Handle volume, std::string_view path, uint64_t mode) {
  const OpenFile root = path.size() <= kLongestPath ? OpenRoot(volume) : nullptr;
  const Text wide_path = path.empty() ? u"\\" : Widen(path);
  efi::FileProtocol* opened = nullptr;
  if (!root || IsError(root->Open(root.get(), &opened, wide_path.c_str(), mode, 0))) return nullptr;

  OpenFile file(opened);
  const Result<Buffer> info = ReadInfo<efi::FileInfo>(*file);
  if (!info) return nullptr;
  return std::make_unique<FileSystemFile>(std::move(file),
                                          ::ReadAt<efi::FileInfo>(*info)->FileSize);
}

}  // namespace ui
