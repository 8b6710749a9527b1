#include "gfx/codecs/bmp_image.h"

#include <array>
#include <bit>

#include "platform/byte_reader.h"

namespace gfx {
namespace {

constexpr uint16_t kSignature = 'B' | 'M' << 8;
constexpr uint64_t kPixelLimit = 0x40000000;
constexpr size_t kRowAlignment = 4;
constexpr size_t kPaletteEntrySize = 4;
constexpr unsigned kBitsPerByte = 8;

enum Compression : uint32_t { kUncompressed = 0, kBitFields = 3 };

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

// Red, green and blue, in that order, right after the fields above: inside a longer info header,
// or just behind the shortest one.
using ChannelMasks = std::array<uint32_t, 3>;
constexpr size_t kMasksOffset = sizeof(Header);

bool IsSupported(const Header& header) {
  const unsigned depth = header.bits_per_pixel;
  const bool direct = depth == 24 || depth == 32;
  return header.signature == kSignature && header.info_size >= kSmallestInfoSize &&
         (header.compression == kUncompressed || (header.compression == kBitFields && direct)) &&
         header.width > 0 && header.height > 0 &&
         static_cast<uint64_t>(header.width) * header.height < kPixelLimit &&
         (depth == 1 || depth == 4 || depth == 8 || direct);
}

// Bit fields that are each one whole byte of the pixel store the same bytes as an uncompressed
// file, only in their own order; any other fields would need scaling, which nothing here does.
std::optional<BmpImage::ChannelBytes> ByteChannels(const ChannelMasks& masks,
                                                   unsigned bytes_per_pixel) {
  BmpImage::ChannelBytes channels;
  uint32_t seen = 0;
  for (size_t channel = 0; channel < masks.size(); ++channel) {
    const uint32_t mask = masks[channel];
    const unsigned shift = std::countr_zero(mask);
    if (mask == 0 || shift % kBitsPerByte != 0 || mask >> shift != 0xFF ||
        shift / kBitsPerByte >= bytes_per_pixel || (seen & mask) != 0) {
      return std::nullopt;
    }
    seen |= mask;
    channels[channel] = static_cast<uint8_t>(shift / kBitsPerByte);
  }
  return channels;
}

uint32_t OpaquePixel(Bytes pixel,
                     const BmpImage::ChannelBytes& channels = BmpImage::kBlueGreenRed) {
  return 0xFF000000 | pixel[channels[0]] << 16 | pixel[channels[1]] << 8 | pixel[channels[2]];
}

}  // namespace

Result<BmpImage> BmpImage::Parse(Bytes file) {
  const std::optional<Header> header = ReadAt<Header>(file);
  if (!header || !IsSupported(*header)) return Status::Unsupported;

  BmpImage image;
  image.width_ = header->width;
  image.height_ = header->height;
  image.bits_per_pixel_ = header->bits_per_pixel;
  if (header->compression == kBitFields) {
    const std::optional<ChannelMasks> masks = ReadAt<ChannelMasks>(file, kMasksOffset);
    if (!masks) return Status::Unsupported;
    const std::optional<ChannelBytes> channels =
        ByteChannels(*masks, image.bits_per_pixel_ / kBitsPerByte);
    if (!channels) return Status::Unsupported;
    image.channels_ = *channels;
  }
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
    pixel = OpaquePixel(row, channels_);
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
