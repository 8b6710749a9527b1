#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/bytes.h"
#include "platform/result.h"

namespace gfx {

// An uncompressed bottom-up bitmap file of 1, 4, 8, 24 or 32 bits per pixel. A 24- or 32-bit file
// may instead name its channels by bit fields, as long as each is one whole byte. Views into the
// bytes it was parsed from.
class BmpImage {
 public:
  // Where red, green and blue lie in a pixel of 24 or 32 bits.
  using ChannelBytes = std::array<uint8_t, 3>;
  // Those of palette entries and of files without bit fields.
  static constexpr ChannelBytes kBlueGreenRed = {2, 1, 0};

  // Unsupported unless the header, the bit fields and every pixel row lie inside `file`, and
  // unless every bit field is a whole byte of its own.
  static Result<BmpImage> Parse(Bytes file);

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }

  // Fills width() * height() opaque 0xFFRRGGBB pixels, top row first. Unsupported when a pixel
  // names a palette entry beyond the end of the file.
  Status Decode(std::span<uint32_t> pixels) const;

 private:
  BmpImage() = default;

  Status DecodeIndexedRow(Bytes row, std::span<uint32_t> pixels) const;
  void DecodeDirectRow(Bytes row, std::span<uint32_t> pixels) const;

  uint32_t width_ = 0;
  uint32_t height_ = 0;
  uint16_t bits_per_pixel_ = 0;
  ChannelBytes channels_ = kBlueGreenRed;
  size_t stride_ = 0;
  Bytes palette_;
  Bytes rows_;
};

// What comes before `image_size` bytes of rows in such a file without a palette.
ByteVector MakeBmpHeader(uint32_t width, uint32_t height, uint16_t bits_per_pixel,
                         uint32_t image_size);

}  // namespace gfx
