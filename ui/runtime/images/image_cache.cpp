#include "ui/runtime/images/image_cache.h"

#include <uthash.h>

#include <deque>
#include <optional>

#include "gfx/codecs/image_decoder.h"
#include "platform/firmware_volume.h"
#include "platform/protocols/image_resource.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "ui/runtime/files/file_object.h"

namespace ui {
namespace {

using Image = Ref<gfx::Bitmap>;

constexpr std::string_view kPlaceholderUrl = "file://invalid.png";
constexpr size_t kLongestName = 255;

// The two animation strips own 30 ids each, of which 28 are frames.
constexpr ImageId kFirstStripId = 2385;
constexpr uint32_t kStripCount = 2;
constexpr uint32_t kIdsPerStrip = 30;
constexpr uint32_t kFramesPerStrip = 28;

// Images by the bytes of a key.
class Cache {
 public:
  Cache() = default;
  Cache(const Cache&) = delete;
  ~Cache() { HASH_CLEAR(hh, table_); }

  // The key's image, null until somebody stores one.
  Image& operator[](Bytes key) {
    Entry* entry = nullptr;
    HASH_FIND(hh, table_, key.data(), key.size(), entry);
    if (entry) return entry->image;
    entry = &entries_.emplace_back(Entry{ToVector(key)});
    HASH_ADD_KEYPTR(hh, table_, entry->key.data(), entry->key.size(), entry);
    return entry->image;
  }

  template <typename Load>
  Image Get(Bytes key, Load load) {
    Image& image = (*this)[key];
    if (!image) image = load();
    return image ? image : GetInvalidImage();
  }

 private:
  struct Entry {
    ByteVector key;
    Image image;
    UT_hash_handle hh;
  };

  std::deque<Entry> entries_;  // Never moves the entries that the table links.
  Entry* table_ = nullptr;
};

struct Images {
  std::optional<Image> placeholder;
  Cache by_name;
  Cache by_id;
  Cache by_guid;
};

Images& Cached() { return Singleton<Images>(); }

Image LoadImageFromFile(std::string_view url) {
  std::optional<FileObject> file = FileOpenForRead(url);
  if (!file) return nullptr;
  Result<Buffer> contents = Buffer::Allocate(file->Size());
  if (!contents || file->Read(*contents) == 0) return nullptr;
  return gfx::DecodeImage(*contents);
}

Image LoadImageFromFirmwareVolume(const Guid& file) {
  const Result<Buffer> contents = ReadFirmwareSection(file);
  return contents ? gfx::DecodeImage(*contents) : nullptr;
}

Image LoadImageFromResource(const Guid& file, ImageId id) {
  const auto* resource = LocateProtocol<ImageResourceProtocol>();
  if (resource == nullptr) return nullptr;
  const void* data = nullptr;
  size_t size = 0;
  const uint32_t place = id - kFirstStripId;
  const Status status =
      place < kStripCount * kIdsPerStrip
          ? resource->GetStripImage(&file, id, kFramesPerStrip, place % kIdsPerStrip, &data, &size)
          : resource->GetImage(&file, id, &data, &size);
  return status == Status::Success ? gfx::DecodeImage(BytesAt(data, size)) : nullptr;
}

}  // namespace

Image GetInvalidImage() {
  std::optional<Image>& placeholder = Cached().placeholder;
  if (!placeholder) placeholder = LoadImageFromFile(kPlaceholderUrl);
  return *placeholder;
}

Image GetImageByFileName(std::string_view url) {
  if (url.empty() || url.size() > kLongestName) return GetInvalidImage();
  return Cached().by_name.Get(ElementBytes(url), [url] { return LoadImageFromFile(url); });
}

Image GetImageByGuid(const Guid& file, ImageId id) {
  Images& images = Cached();
  if (id != kNoImageId) {
    return images.by_id.Get(AsBytes(id), [&] { return LoadImageFromResource(file, id); });
  }
  return images.by_guid.Get(AsBytes(file), [&] { return LoadImageFromFirmwareVolume(file); });
}

Image GetImageFromPixels(Bytes pixels, int width, int height, const Guid& key) {
  const Image image = pixels.empty() ? nullptr : gfx::Bitmap::Create(width, height);
  if (!image) return GetInvalidImage();
  CopyBytes(MutableBytesAt(image->Row(0), image->Pixels().size_bytes()), pixels);
  image->PremultiplyPixels();
  Cached().by_guid[AsBytes(key)] = image;
  return image;
}

}  // namespace ui
