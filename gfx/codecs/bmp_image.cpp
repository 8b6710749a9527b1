#include "gfx/codecs/bmp_image.h"

#include "platform/byte_reader.h"

namespace gfx {
namespace {

constexpr uint16_t kSignature = 'B' | 'M' << 8;
constexpr uint64_t kPixelLimit = 0x40000000;
constexpr size_t kRowAlignment = 4;
constexpr size_t kPaletteEntrySize = 4;
constexpr unsigned kBitsPerByte = 8;

#pragma pack(push, 1)
struct Header {
  uint16_t signature;
  uint32_t file_size;
  uint32_t reserved;
  uint32_t pixel_offset;
  uint32_t info_size;
  int32_t width;
  int32_t height;  // Negative in a top-down file.
  uint16_t planes;
  uint16_t bits_per_pixel;
  uint32_t compression;
  uint32_t image_size;
  uint32_t unused[4];
};
#pragma pack(pop)
static_assert(sizeof(Header) == 54);

constexpr size_t kFileHeaderSize = offsetof(Header, info_size);
// The smaller, older info header has its fields in other places.
constexpr uint32_t kSmallestInfoSize = sizeof(Header) - kFileHeaderSize;

bool IsSupported(const Header& header) {
  const unsigned depth = header.bits_per_pixel;
  return header.signature == kSignature && header.info_size >= kSmallestInfoSize &&
         header.compression == 0 && header.width > 0 && header.height > 0 &&
         static_cast<uint64_t>(header.width) * header.height < kPixelLimit &&
         (depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32);
}

uint32_t OpaquePixel(Bytes blue_green_red) {
  return 0xFF000000 | blue_green_red[2] << 16 | blue_green_red[1] << 8 | blue_green_red[0];
}

}  // namespace

Result<BmpImage> BmpImage::Parse(Bytes file) {
  const std::optional<Header> header = ReadAt<Header>(file);
  if (!header || !IsSupported(*header)) return Status::Unsupported;

  BmpImage image;
  image.width_ = header->width;
  image.height_ = header->height;
  image.bits_per_pixel_ = header->bits_per_pixel;
  const size_t row_bits = size_t{image.width_} * image.bits_per_pixel_;
  image.stride_ = AlignUp(row_bits, kRowAlignment * kBitsPerByte) / kBitsPerByte;
  const std::optional<Bytes> rows =
      Slice(file, header->pixel_offset, image.stride_ * image.height_);
  if (!rows) return Status::Unsupported;
  image.rows_ = *rows;
  // The palette follows the info header, whose newer forms are longer.
  const size_t palette_start = kFileHeaderSize + header->info_size;
  if (palette_start > file.size()) return Status::Unsupported;
  image.palette_ = file.subspan(palette_start);
  return image;
}

Status BmpImage::Decode(std::span<uint32_t> pixels) const {
  if (pixels.size() < size_t{width_} * height_) return Status::BufferTooSmall;
  for (size_t stored = 0; stored < height_; ++stored) {
    const Bytes row = rows_.subspan(stored * stride_, stride_);
    const std::span<uint32_t> target = pixels.subspan((height_ - 1 - stored) * width_, width_);
    if (bits_per_pixel_ > kBitsPerByte) {
      DecodeDirectRow(row, target);
    } else {
      RETURN_IF_ERROR(DecodeIndexedRow(row, target));
    }
  }
  return Status::Success;
}

Status BmpImage::DecodeIndexedRow(Bytes row, std::span<uint32_t> pixels) const {
  const unsigned mask = (1u << bits_per_pixel_) - 1;
  size_t bit = 0;
  for (uint32_t& pixel : pixels) {
    const unsigned shift = kBitsPerByte - bits_per_pixel_ - bit % kBitsPerByte;
    const size_t index = row[bit / kBitsPerByte] >> shift & mask;
    const auto colour = Slice(palette_, index * kPaletteEntrySize, kPaletteEntrySize);
    if (!colour) return Status::Unsupported;
    pixel = OpaquePixel(*colour);
    bit += bits_per_pixel_;
  }
  return Status::Success;
}

void BmpImage::DecodeDirectRow(Bytes row, std::span<uint32_t> pixels) const {
  for (uint32_t& pixel : pixels) {
    pixel = OpaquePixel(row);
    row = row.subspan(bits_per_pixel_ / kBitsPerByte);
  }
}

ByteVector MakeBmpHeader(uint32_t width, uint32_t height, uint16_t bits_per_pixel,
                         uint32_t image_size) {
  constexpr uint32_t kHeaderSize = sizeof(Header);
  return ToVector(AsBytes(Header{.signature = kSignature,
                                 .file_size = kHeaderSize + image_size,
                                 .pixel_offset = kHeaderSize,
                                 .info_size = kSmallestInfoSize,
                                 .width = static_cast<int32_t>(width),
                                 .height = static_cast<int32_t>(height),
                                 .planes = 1,
                                 .bits_per_pixel = bits_per_pixel,
                                 .image_size = image_size}));
}

}  // namespace gfx
