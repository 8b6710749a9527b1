#include <algorithm>

#include "platform/firmware_volume.h"
#include "platform/format.h"
#include "platform/pool.h"
#include "platform/services.h"
#include "ui/runtime/files/devices.h"

namespace ui {
namespace {

class BufferedFile : public FileHandle {
 public:
  explicit BufferedFile(Buffer contents)
      : FileHandle(contents.size()), contents_(std::move(contents)) {}

 private:
  Status ReadAt(uint64_t position, MutableBytes buffer) override {
    CopyBytes(buffer, contents_.bytes().subspan(position));
    return Status::Success;
  }

  Buffer contents_;
};

FileHandlePtr OpenWholeVolume(efi::Handle volume) {
  const auto* blocks = HandleProtocol<efi::FirmwareVolumeBlock2Protocol>(volume);
  ByteRange range{};
  if (blocks == nullptr || IsError(blocks->GetPhysicalAddress(blocks, &range.start)))
    return nullptr;
  size_t block_size = 0;
  size_t count = 0;
  for (uint64_t block = 0; !IsError(blocks->GetBlockSize(blocks, block, &block_size, &count));
       block += count) {
    if (count == 0) break;
    range.length += block_size * count;
  }
  return range.length != 0 ? OpenMemory(range) : nullptr;
}

Text BareDigits(TextView guid) {
  Text digits = UpperCaseString(guid);
  std::erase(digits, u'-');
  return digits;
}

bool IsNamed(efi::Handle volume, const Guid& file, TextView name) {
  const Text have = BareDigits(FormatWideString(u"%g", file));
  const Text want = BareDigits(name);
  if (have.starts_with(want) || want.starts_with(have)) return true;
  const Result<Buffer> title = ReadFirmwareSection(volume, file, efi::SectionType::UserInterface);
  return title && EqualsIgnoringCase(Widen(Narrow(TextFromField(*title))), name);
}

Result<Guid> FindFile(efi::Handle volume, const efi::FirmwareVolume2Protocol& files,
                      TextView name) {
  ASSIGN_OR_RETURN(Buffer key, Buffer::Allocate(files.KeySize));
  for (;;) {
    efi::FileType type = efi::FileType::All;
    Guid file;
    uint32_t attributes = 0;
    size_t size = 0;
    RETURN_IF_ERROR(files.GetNextFile(&files, key.data(), &type, &file, &attributes, &size));
    if (IsNamed(volume, file, name)) return file;
  }
}

Result<Buffer> ReadWholeFile(const efi::FirmwareVolume2Protocol& files, const Guid& file) {
  void* data = nullptr;
  size_t size = 0;
  efi::FileType type{};
  uint32_t attributes = 0;
  uint32_t authentication = 0;
  RETURN_IF_ERROR(files.ReadFile(&files, &file, &data, &size, &type, &attributes, &authentication));
  const PoolPtr<void> block(data);
  return Buffer::CopyOf(BytesAt(data, size));
}

}  // namespace

FileHandlePtr FileHandleOpenFv(efi::Handle volume, std::string_view name,
                               efi::SectionType section) {
  const auto* files = HandleProtocol<efi::FirmwareVolume2Protocol>(volume);
  if (files == nullptr) return nullptr;
  if (name.empty()) return OpenWholeVolume(volume);

  const Result<Guid> file = FindFile(volume, *files, Widen(name));
  if (!file) return nullptr;
  Result<Buffer> contents = section == efi::SectionType::All
                                ? ReadWholeFile(*files, *file)
                                : ReadFirmwareSection(volume, *file, section);
  return contents ? std::make_unique<BufferedFile>(std::move(*contents)) : nullptr;
}

}  // namespace ui
