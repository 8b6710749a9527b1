#include "platform/file.h"

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/services.h"

namespace {

// Enough for most names, so that one call does.
constexpr size_t kFirstRecordSize = 288;

// Calls `read(&size, data)`, and once more if it wants a larger buffer.
template <typename Read>
Result<Buffer> ReadRecord(Read read) {
  size_t size = kFirstRecordSize;
  ASSIGN_OR_RETURN(Buffer record, Buffer::Allocate(size));
  Status status = read(&size, record.data());
  if (size > record.size()) {
    RETURN_IF_ERROR(record.Resize(size));
    status = read(&size, record.data());
  }
  RETURN_IF_ERROR(status);
  RETURN_IF_ERROR(record.Resize(size));
  return record;
}

// A structure and the name that follows it.
template <typename Named, typename Fixed>
Result<Named> ParseNamed(Bytes record) {
  const std::optional<Fixed> fixed = ::ReadAt<Fixed>(record);
  if (!fixed) return Status::DeviceError;
  return Named{*fixed, TextFromField(record.subspan(sizeof(Fixed)))};
}

}  // namespace

Result<File> File::OpenRoot(efi::Handle volume) {
  auto* file_system = HandleProtocol<efi::SimpleFileSystemProtocol>(volume);
  if (!file_system) return Status::Unsupported;
  efi::FileProtocol* root = nullptr;
  RETURN_IF_ERROR(file_system->OpenVolume(file_system, &root));
  return File(root);
}

Result<File> File::Open(efi::Handle volume, const Text& path, uint64_t mode) {
  ASSIGN_OR_RETURN(const File root, OpenRoot(volume));
  efi::FileProtocol* opened = nullptr;
  RETURN_IF_ERROR(root.file_->Open(root.file_.get(), &opened, path.c_str(), mode, 0));
  return File(opened);
}

Result<Buffer> File::ReadInfo(const Guid& type) {
  return ReadRecord(
      [&](size_t* size, void* data) { return file_->GetInfo(file_.get(), &type, size, data); });
}

Result<File::Info> File::GetInfo() {
  ASSIGN_OR_RETURN(const Buffer record, ReadInfo(efi::FileInfo::kGuid));
  return ParseNamed<Info, efi::FileInfo>(record);
}

Result<File::VolumeInfo> File::GetVolumeInfo() {
  ASSIGN_OR_RETURN(const Buffer record, ReadInfo(efi::FileSystemInfo::kGuid));
  return ParseNamed<VolumeInfo, efi::FileSystemInfo>(record);
}

Status File::ReadAt(uint64_t position, MutableBytes bytes) {
  size_t size = bytes.size();
  RETURN_IF_ERROR(file_->SetPosition(file_.get(), position));
  RETURN_IF_ERROR(file_->Read(file_.get(), &size, bytes.data()));
  return size == bytes.size() ? Status::Success : Status::EndOfFile;
}

Status File::WriteFileAt(uint64_t position, Bytes bytes) {
  size_t size = bytes.size();
  RETURN_IF_ERROR(file_->SetPosition(file_.get(), position));
  RETURN_IF_ERROR(file_->Write(file_.get(), &size, bytes.data()));
  return size == bytes.size() ? file_->Flush(file_.get()) : Status::VolumeFull;
}

Result<Buffer> File::ReadWholeFile() {
  ASSIGN_OR_RETURN(const Info info, GetInfo());
  ASSIGN_OR_RETURN(Buffer contents, Buffer::Allocate(info.FileSize));
  if (!contents.empty()) RETURN_IF_ERROR(ReadAt(0, contents));
  return contents;
}

Result<File::Info> File::ReadEntry() {
  const auto read = [&](size_t* size, void* data) { return file_->Read(file_.get(), size, data); };
  ASSIGN_OR_RETURN(const Buffer record, ReadRecord(read));
  if (record.empty()) return Status::EndOfFile;
  return ParseNamed<Info, efi::FileInfo>(record);
}

Status File::Rename(TextView name) {
  ASSIGN_OR_RETURN(const Info info, GetInfo());
  ByteWriter record;
  record.Write<efi::FileInfo>(info).TerminatedText(name);
  record.Patch(offsetof(efi::FileInfo, Size), uint64_t{record.size()});
  return file_->SetInfo(file_.get(), &efi::FileInfo::kGuid, record.size(), record.bytes().data());
}

Status File::Delete() && {
  efi::FileProtocol* file = file_.release();
  // A file that stays is only a warning to the file system.
  return file->Delete(file) == Status::Success ? Status::Success : Status::AccessDenied;
}
