#pragma once

#include <cstdint>
#include <span>

#include "platform/bytes.h"
#include "platform/result.h"

namespace gfx {

// An uncompressed bottom-up bitmap file of 1, 4, 8, 24 or 32 bits per pixel. Views into the
// bytes it was parsed from.
class BmpImage {
 public:
  // Unsupported unless the header and every pixel row lie inside `file`.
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
  size_t stride_ = 0;
  Bytes palette_;
  Bytes rows_;
};

// What comes before `image_size` bytes of rows in such a file without a palette.
ByteVector MakeBmpHeader(uint32_t width, uint32_t height, uint16_t bits_per_pixel,
                         uint32_t image_size);

}  // namespace gfx
