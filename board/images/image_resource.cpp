#include "board/images/image_resource.h"

#include <vector>

#include "platform/byte_reader.h"
#include "platform/firmware_volume.h"
#include "platform/protocols/image_resource.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

// An image file is a u32 count, that many of these, and the pictures. scripts/build_art.py writes
// it.
struct DirectoryEntry {
  uint32_t id;
  uint32_t offset;
  uint32_t size;
};

class ImageFiles {
 public:
  Result<Bytes> Open(const Guid& name) {
    for (const File& file : open_) {
      if (file.name == name) return file.contents.bytes();
    }
    ASSIGN_OR_RETURN(Buffer contents, ReadFirmwareSection(name));
    open_.push_back({name, std::move(contents)});
    return Open(name);
  }

  void Close(const Guid& name) {
    std::erase_if(open_, [&](const File& file) { return file.name == name; });
  }

 private:
  struct File {
    Guid name;
    Buffer contents;
  };

  std::vector<File> open_;
};

ImageFiles& Files() { return Singleton<ImageFiles>(); }

std::optional<Bytes> FindPicture(Bytes file, uint16_t id) {
  ByteReader reader(file);
  for (uint32_t left = reader.U32(); left > 0 && reader.ok(); --left) {
    const auto entry = reader.Read<DirectoryEntry>();
    if (reader.ok() && entry.id == id) return Slice(file, entry.offset, entry.size);
  }
  return std::nullopt;
}

Status EFIAPI OpenImageFile(const Guid* file) { return Files().Open(*file).status(); }

Status EFIAPI CloseImageFile(const Guid* file) {
  Files().Close(*file);
  return Status::Success;
}

Status EFIAPI GetImage(const Guid* file, uint16_t id, const void** data, size_t* size) {
  ASSIGN_OR_RETURN(const Bytes contents, Files().Open(*file));
  const std::optional<Bytes> picture = FindPicture(contents, id);
  if (!picture) return Status::NotFound;
  *data = picture->data();
  *size = picture->size();
  return Status::Success;
}

// This board stores the frames of a strip one by one.
Status EFIAPI GetStripImage(const Guid* file, uint16_t id, uint32_t frame_count, uint32_t index,
                            const void** data, size_t* size) {
  return index < frame_count ? GetImage(file, id, data, size) : Status::NotFound;
}

constexpr ImageResourceProtocol kImageResource{
    .OpenImageFile = OpenImageFile,
    .GetImage = GetImage,
    .CloseImageFile = CloseImageFile,
    .GetStripImage = GetStripImage,
};

}  // namespace

Status InstallImageResource() { return InstallProtocol(kImageResource); }

}  // namespace board
