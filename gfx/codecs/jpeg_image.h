#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/byte_reader.h"
#include "platform/bytes.h"
#include "platform/result.h"

namespace gfx {

// A baseline JPEG file with Y, Cb and Cr components sampled 4:4:4 or 4:2:0. Views into the bytes
// it was parsed from.
class JpegImage {
 public:
  // Unsupported for every other kind of JPEG and for a header that is damaged or cut short.
  static Result<JpegImage> Parse(Bytes file);

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  bool has_jfif_marker() const { return has_jfif_marker_; }
  bool has_restart_interval() const { return restart_interval_ != 0; }

  // Fills width() * height() opaque 0xFFRRGGBB pixels, top row first. Unsupported when the coded
  // data is damaged or ends early; the pixels are then partly written.
  Status Decode(std::span<uint32_t> pixels) const;

 private:
  // The tables that luma uses, or that both chroma components use.
  struct Tables {
    Bytes quantisation;  // 64 factors in zig-zag order.
    Bytes dc;            // 16 code counts, then the symbols.
    Bytes ac;
  };
  class ScanDecoder;

  JpegImage() = default;

  // The segments up to the start of the scan, which `reader` is then at.
  Status ParseJpegMarkers(ByteReader& reader);
  Status ParseSegment(uint8_t marker, Bytes body);
  Status ParseFrame(Bytes body);
  Status ParseQuantisationTables(Bytes body);
  Status ParseHuffmanTables(Bytes body);
  bool IsComplete() const;
  uint32_t McuSize() const;

  uint32_t width_ = 0;
  uint32_t height_ = 0;
  bool chroma_halved_ = false;
  bool has_jfif_marker_ = false;
  uint16_t restart_interval_ = 0;
  std::array<Tables, 2> tables_;
  Bytes scan_;
};

}  // namespace gfx
