#include "gfx/codecs/jpeg_image.h"

#include <algorithm>
#include <numeric>

#include "platform/byte_reader.h"

namespace gfx {
namespace {

constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kBaselineFrame = 0xC0;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kQuantisationTables = 0xDB;
constexpr uint8_t kRestartInterval = 0xDD;
constexpr uint8_t kFirstApplication = 0xE0;
constexpr uint8_t kComment = 0xFE;

constexpr uint8_t kComponents = 3;
constexpr uint8_t kSamplePrecision = 8;
constexpr uint8_t kFullSampling = 0x11;
constexpr uint8_t kDoubleSampling = 0x22;
constexpr uint32_t kBlockSide = 8;
constexpr size_t kCodeLengths = 16;
constexpr size_t kMaxCodes = 256;
constexpr uint64_t kPixelLimit = 0x40000000;

// A block needs a code for its mean and one for its end, so a byte holds at most four of them.
constexpr uint64_t kMaxPixelsPerByte = 4 * kBlockSide * kBlockSide;

bool IsJfifSegment(Bytes body) {
  static constexpr char kIdentifier[] = "JFIF";
  return SameBytes(ByteReader(body).Take(sizeof kIdentifier), AsBytes(kIdentifier));
}

}  // namespace

Result<JpegImage> JpegImage::Parse(Bytes file) {
  ByteReader reader(file);
  if (reader.U8() != kMarkerPrefix || reader.U8() != kStartOfImage) return Status::Unsupported;

  JpegImage image;
  RETURN_IF_ERROR(image.ParseJpegMarkers(reader));
  image.scan_ = reader.TakeRest();
  if (!image.IsComplete()) return Status::Unsupported;
  return image;
}

Status JpegImage::ParseJpegMarkers(ByteReader& reader) {
  for (uint8_t marker = 0; marker != kStartOfScan;) {
    if (reader.U8() != kMarkerPrefix) return Status::Unsupported;
    marker = reader.U8();
    const size_t length = reader.BigU16();  // Counts itself.
    if (length < sizeof(uint16_t)) return Status::Unsupported;
    const Bytes body = reader.Take(length - sizeof(uint16_t));
    if (!reader.ok()) return Status::Unsupported;
    RETURN_IF_ERROR(ParseSegment(marker, body));
  }
  return Status::Success;
}

Status JpegImage::ParseSegment(uint8_t marker, Bytes body) {
  switch (marker) {
    case kBaselineFrame:
      return ParseFrame(body);
    case kQuantisationTables:
      return ParseQuantisationTables(body);
    case kHuffmanTables:
      return ParseHuffmanTables(body);
    case kRestartInterval:
      restart_interval_ = ByteReader(body).BigU16();
      return Status::Success;
    case kStartOfScan:
      return ByteReader(body).U8() == kComponents ? Status::Success : Status::Unsupported;
    case kFirstApplication:
      has_jfif_marker_ |= IsJfifSegment(body);
      return Status::Success;
    default:
      return marker > kFirstApplication && marker <= kComment ? Status::Success
                                                              : Status::Unsupported;
  }
}

Status JpegImage::ParseFrame(Bytes body) {
  struct Component {
    uint8_t id;
    uint8_t sampling;
    uint8_t quantisation_table;
  };

  ByteReader reader(body);
  const uint8_t precision = reader.U8();
  height_ = reader.BigU16();
  width_ = reader.BigU16();
  const uint8_t components = reader.U8();
  const uint8_t luma = reader.Read<Component>().sampling;
  const uint8_t blue = reader.Read<Component>().sampling;
  const uint8_t red = reader.Read<Component>().sampling;
  chroma_halved_ = luma == kDoubleSampling;

  const bool sampling_known =
      (chroma_halved_ || luma == kFullSampling) && blue == kFullSampling && red == kFullSampling;
  return precision == kSamplePrecision && components == kComponents && sampling_known
             ? Status::Success
             : Status::Unsupported;
}

Status JpegImage::ParseQuantisationTables(Bytes body) {
  ByteReader reader(body);
  while (!reader.AtEnd()) {
    const uint8_t id = reader.U8();
    const size_t factor_size = id >> 4 == 0 ? sizeof(uint8_t) : sizeof(uint16_t);
    const Bytes factors = reader.Take(kBlockSide * kBlockSide * factor_size);
    if (id < tables_.size()) tables_[id].quantisation = factors;
  }
  return reader.ok() ? Status::Success : Status::Unsupported;
}

Status JpegImage::ParseHuffmanTables(Bytes body) {
  constexpr uint8_t kAcClass = 0x10;

  ByteReader reader(body);
  while (!reader.AtEnd()) {
    const uint8_t class_and_id = reader.U8();
    const Bytes counts = ByteReader(reader.PeekRest()).Take(kCodeLengths);
    const size_t codes = std::accumulate(counts.begin(), counts.end(), size_t{0});
    if (codes > kMaxCodes) return Status::Unsupported;
    const Bytes table = reader.Take(kCodeLengths + codes);
    const size_t id = class_and_id & ~kAcClass;
    if (id < tables_.size()) (class_and_id & kAcClass ? tables_[id].ac : tables_[id].dc) = table;
  }
  return reader.ok() ? Status::Success : Status::Unsupported;
}

// Also refuses a size that the data cannot fill, before anyone allocates room for it.
bool JpegImage::IsComplete() const {
  const uint64_t pixels = uint64_t{width_} * height_;
  return pixels > 0 && pixels < kPixelLimit && pixels <= scan_.size() * kMaxPixelsPerByte &&
         std::none_of(tables_.begin(), tables_.end(), [](const Tables& tables) {
           return tables.quantisation.empty() || tables.dc.empty() || tables.ac.empty();
         });
}

uint32_t JpegImage::McuSize() const { return chroma_halved_ ? 2 * kBlockSide : kBlockSide; }

}  // namespace gfx
