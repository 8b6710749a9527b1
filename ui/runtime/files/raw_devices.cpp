#include <algorithm>

#include "platform/device_path.h"
#include "platform/efi/block_io.h"
#include "platform/services.h"
#include "ui/runtime/files/devices.h"

namespace ui {
namespace {

class MemoryRange : public FileHandle {
 public:
  explicit MemoryRange(ByteRange range) : FileHandle(range.length), start_(range.start) {}

 private:
  Status ReadAt(uint64_t position, MutableBytes buffer) override {
    std::copy_n(reinterpret_cast<const uint8_t*>(start_ + position), buffer.size(), buffer.begin());
    return Status::Success;
  }

  uint64_t start_;
};

class BlockRange : public FileHandle {
 public:
  BlockRange(efi::Handle device, uint32_t media_id, ByteRange range)
      : FileHandle(range.length), device_(device), media_id_(media_id), start_(range.start) {}

 private:
  Status ReadAt(uint64_t position, MutableBytes buffer) override {
    auto* disk = HandleProtocol<efi::DiskIoProtocol>(device_);
    if (disk == nullptr) return Status::Unsupported;
    return disk->ReadDisk(disk, media_id_, start_ + position, buffer.size(), buffer.data());
  }

  efi::Handle device_;
  uint32_t media_id_;
  uint64_t start_;
};

// Delivers its whole file at once, so it has no position.
class LoadedFile : public FileHandle {
 public:
  LoadedFile(efi::LoadFileProtocol& loader, DevicePath path)
      : FileHandle(0), loader_(loader), path_(std::move(path)) {}

  uint64_t size() override {
    size_t size = 0;
    return Load(size, nullptr) == Status::BufferTooSmall ? size : 0;
  }
  Status Read(MutableBytes buffer) override {
    return buffer.size() > size() ? Status::EndOfFile : ReadAt(0, buffer);
  }
  Status Seek(uint64_t, SeekOrigin) override { return Status::Unsupported; }

 private:
  Status ReadAt(uint64_t, MutableBytes buffer) override {
    size_t size = buffer.size();
    RETURN_IF_ERROR(Load(size, buffer.data()));
    return size == buffer.size() ? Status::Success : Status::EndOfFile;
  }
  Status Load(size_t& size, void* data) {
    return loader_.LoadFile(&loader_, path_.get(), /*boot_policy=*/false, &size, data);
  }

  efi::LoadFileProtocol& loader_;
  DevicePath path_;
};

// Gives an open-ended range its length. False when the range does not lie within `size` bytes.
bool FitRange(ByteRange& range, uint64_t size) {
  if (!FitsWithin(range.start, range.length, size)) return false;
  if (range.length == 0) range.length = size - range.start;
  return true;
}

}  // namespace

FileHandlePtr OpenMemory(ByteRange range) {
  return FitRange(range, UINT64_MAX) ? std::make_unique<MemoryRange>(range) : nullptr;
}

FileHandlePtr OpenBlockDevice(efi::Handle device, ByteRange range) {
  const auto* block_io = HandleProtocol<efi::BlockIoProtocol>(device);
  if (block_io == nullptr) return nullptr;
  const efi::BlockIoMedia& media = *block_io->Media;
  uint64_t size = 0;
  if (__builtin_mul_overflow(media.LastBlock + 1, media.BlockSize, &size)) return nullptr;
  return FitRange(range, size) ? std::make_unique<BlockRange>(device, media.MediaId, range)
                               : nullptr;
}

FileHandlePtr OpenLoadFile(efi::Handle device) {
  auto* loader = HandleProtocol<efi::LoadFileProtocol>(device);
  if (loader == nullptr) return nullptr;
  Result<DevicePath> path = DevicePath::OfHandle(device);
  return path ? std::make_unique<LoadedFile>(*loader, std::move(*path)) : nullptr;
}

}  // namespace ui
