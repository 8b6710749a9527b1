// The entropy decoding, inverse DCT and colour conversion of JpegImage.
#include <algorithm>

#include "gfx/codecs/jpeg_image.h"

namespace gfx {
namespace {

constexpr size_t kBlockSide = 8;
constexpr size_t kBlockSamples = kBlockSide * kBlockSide;
constexpr size_t kLongestCode = 16;
constexpr int kLumaOffset = 128;
// Factors are integers scaled by 16384, so a product shifted right by 14 is back to scale: 11585
// stands for 0.7071.
constexpr int kFixedPointBits = 14;
// Carried through both passes of the transform, so that their rounding errors do not show.
constexpr int kFractionBits = 4;

using Block = std::array<int64_t, kBlockSamples>;

constexpr std::array<uint8_t, kBlockSamples> kZigZagToNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Reads the coded data most significant bit first. Running into a marker or the end is damage;
// from then on every bit is 0.
class BitReader {
 public:
  explicit BitReader(Bytes data) : data_(data) {}

  bool damaged() const { return damaged_; }

  unsigned ReadBit() {
    if (bits_left_ == 0) LoadByte();
    return (byte_ >> --bits_left_) & 1;
  }

  // A value of `size` bits whose top bit, when clear, makes it negative.
  int ReadSigned(unsigned size) {
    int value = 0;
    for (unsigned i = 0; i < size; ++i) value = value << 1 | ReadBit();
    // Three bits 101 give 5, while 010 has its top bit clear and gives 2 - 8 + 1 = -5. A size of 0
    // reads nothing and gives 0; testing for it first avoids an invalid shift.
    return size > 0 && value >> (size - 1) == 0 ? value - (1 << size) + 1 : value;
  }

  // The codes of a table are canonical, so its counts per length are all that decoding needs.
  uint8_t ReadSymbol(Bytes table) {
    size_t code = 0;  // Counted from the first code of the current length.
    size_t first_symbol = kLongestCode;
    for (uint8_t count : table.first(kLongestCode)) {
      // With counts 0, 2, 1 the codes are 00, 01 and 100. Reading 100 leaves code at 1, then 2 - 2
      // = 0, then 0, which is below the count of 1 and picks the third symbol.
      code = code << 1 | ReadBit();
      if (code < count) return table[first_symbol + code];
      code -= count;
      first_symbol += count;
    }
    damaged_ = true;
    return 0;
  }

  // The marker starts on a whole byte, so leftover bits are dropped. TakeByte reads it because
  // LoadByte would count it as damage. Repeated prefix bytes are skipped; damage ends that loop,
  // since TakeByte then returns 0.
  void SkipRestartMarker() {
    constexpr uint8_t kFirstRestart = 0xD0;
    constexpr uint8_t kLastRestart = 0xD7;
    bits_left_ = 0;
    uint8_t code = TakeByte();
    damaged_ |= code != kMarkerPrefix;
    while (code == kMarkerPrefix) code = TakeByte();
    damaged_ |= code < kFirstRestart || code > kLastRestart;
  }

 private:
  static constexpr uint8_t kMarkerPrefix = 0xFF;

  uint8_t TakeByte() {
    damaged_ |= data_.empty();
    if (damaged_) return 0;
    const uint8_t byte = data_.front();
    data_ = data_.subspan(1);
    return byte;
  }

  void LoadByte() {
    byte_ = TakeByte();
    // A data byte of 0xFF is followed by a stuffed 0, which is dropped here; anything else after
    // it is a marker.
    if (byte_ == kMarkerPrefix && TakeByte() != 0) damaged_ = true;
    bits_left_ = 8;
  }

  Bytes data_;
  uint8_t byte_ = 0;
  unsigned bits_left_ = 0;
  bool damaged_ = false;
};

// 1 / (2 cos((2n + 1) pi / 2N)) for N = 2, 4 and 8; those of N start at index N / 2 - 1.
constexpr std::array<int64_t, 7> kOddFactors = {11585, 8867, 21407, 8352, 9852, 14745, 41990};
constexpr int64_t kInverseRootTwo = kOddFactors[0];

// Lee's factorisation: the even and the odd frequencies are each a transform of half the size.
template <size_t N>
std::array<int64_t, N> SumCosines(const std::array<int64_t, N>& frequencies) {
  if constexpr (N == 1) {
    return frequencies;
  } else {
    std::array<int64_t, N / 2> even, odd;
    for (size_t k = 0; k < N / 2; ++k) {
      even[k] = frequencies[2 * k];
      // Multiplying an odd cosine by 2 cos of the sample's angle gives the sum of its two even
      // neighbours. Neighbouring odd frequencies are therefore added here, and kOddFactors divides
      // that cosine out again below.
      odd[k] = frequencies[2 * k + 1] + (k > 0 ? frequencies[2 * k - 1] : 0);
    }
    even = SumCosines(even);
    odd = SumCosines(odd);
    std::array<int64_t, N> samples;
    for (size_t n = 0; n < N / 2; ++n) {
      const int64_t scaled = odd[n] * kOddFactors[N / 2 - 1 + n] >> kFixedPointBits;
      samples[n] = even[n] + scaled;
      samples[N - 1 - n] = even[n] - scaled;
    }
    return samples;
  }
}

void JpegIdct8(Block& block, size_t first, size_t stride) {
  std::array<int64_t, kBlockSide> line;
  for (size_t i = 0; i < kBlockSide; ++i) line[i] = block[first + i * stride];
  // The lowest frequency weighs 1 / sqrt(2), and the final shift by 1 halves each pass. A lone
  // first coefficient of 80, carried as 1280, becomes 452 after the rows and 159 after the
  // columns, which rounds to 10.
  line[0] = line[0] * kInverseRootTwo >> kFixedPointBits;
  line = SumCosines(line);
  for (size_t i = 0; i < kBlockSide; ++i) block[first + i * stride] = line[i] >> 1;
}

void InverseTransform(Block& block) {
  for (size_t row = 0; row < kBlockSide; ++row) JpegIdct8(block, row * kBlockSide, 1);
  for (size_t column = 0; column < kBlockSide; ++column) JpegIdct8(block, column, kBlockSide);
  for (int64_t& sample : block) {
    const int64_t rounded = (sample + (1 << (kFractionBits - 1))) >> kFractionBits;
    sample = std::clamp<int64_t>(rounded, INT8_MIN, INT8_MAX);
  }
}

// The factors are a few levels off those of the standard.
uint32_t YCbCrToRgb(int64_t y, int64_t cb, int64_t cr) {
  constexpr int64_t kCrToRed = 23400, kCrToGreen = 11700, kCbToGreen = 5638, kCbToBlue = 28190;
  const auto channel = [y](int64_t chroma) {
    // The clamp keeps a channel inside its eight bits when packed: y 200 with cr 100 gives red 200
    // + 142, held at 255.
    return static_cast<uint32_t>(std::clamp<int64_t>(y + (chroma >> kFixedPointBits), 0, 255));
  };
  return channel(kCrToRed * cr) << 16 | channel(-kCbToGreen * cb - kCrToGreen * cr) << 8 |
         channel((kCbToGreen * cb >> 3) + kCbToBlue * cb);
}

}  // namespace

// Decodes one scan from start to end. bits_ and predictors_ carry over from block to block, so a
// second run needs a new object.
class JpegImage::ScanDecoder {
 public:
  ScanDecoder(const JpegImage& image, std::span<uint32_t> pixels)
      : image_(image), pixels_(pixels), bits_(image.scan_) {}

  Status DecodeJpegScan() {
    const size_t interval = image_.restart_interval_;
    size_t decoded = 0;
    for (size_t top = 0; top < image_.height_; top += image_.McuSize()) {
      for (size_t left = 0; left < image_.width_; left += image_.McuSize()) {
        if (interval != 0 && decoded != 0 && decoded % interval == 0) Restart();
        DecodeMcu();
        // Checked before storing, so a damaged MCU is not written, though those before it stay in
        // the pixels.
        if (bits_.damaged()) return Status::Unsupported;
        StoreMcu(left, top);
        ++decoded;
      }
    }
    return Status::Success;
  }

 private:
  enum Component { kLuma, kBlueChroma, kRedChroma, kComponentCount };

  void Restart() {
    bits_.SkipRestartMarker();
    predictors_ = {};
  }

  void DecodeMcu() {
    for (Block& block : std::span(luma_).first(image_.chroma_halved_ ? luma_.size() : 1)) {
      DecodeBlock(kLuma, block);
    }
    DecodeBlock(kBlueChroma, blue_);
    DecodeBlock(kRedChroma, red_);
  }

  void DecodeBlock(Component component, Block& block) {
    constexpr uint8_t kEndOfBlock = 0;
    constexpr uint8_t kSizeMask = 0x0F;
    const Tables& tables = image_.tables_[component == kLuma ? 0 : 1];
    const auto store = [&](size_t position, int64_t value) {
      block[kZigZagToNatural[position]] = value * tables.quantisation[position] << kFractionBits;
    };

    block = {};
    // Only the difference from the same component's previous block is coded, so blocks must be
    // decoded in file order.
    predictors_[component] += bits_.ReadSigned(bits_.ReadSymbol(tables.dc) & kSizeMask);
    store(0, predictors_[component]);
    for (size_t position = 1; position < kBlockSamples; ++position) {
      const uint8_t symbol = bits_.ReadSymbol(tables.ac);
      // The upper four bits are a run of zeros to skip, the lower four a size: 0x35 skips 3
      // coefficients and reads 5 bits. 0xF0 skips 15 and stores a 0, sixteen in all. The range
      // check precedes the store because a damaged run can pass the end of the block.
      position += symbol >> 4;
      if (symbol == kEndOfBlock || position >= kBlockSamples) break;
      store(position, bits_.ReadSigned(symbol & kSizeMask));
    }
    InverseTransform(block);
  }

  void StoreMcu(size_t left, size_t top) {
    constexpr uint32_t kOpaque = 0xFF000000;
    // At the right and bottom edges only the part inside the image is stored: at 20 pixels wide,
    // an MCU of 16 starting at 16 stores 4 columns.
    const size_t width = std::min<size_t>(image_.McuSize(), image_.width_ - left);
    const size_t height = std::min<size_t>(image_.McuSize(), image_.height_ - top);
    const unsigned halving = image_.chroma_halved_ ? 1 : 0;
    for (size_t y = 0; y < height; ++y) {
      const std::span<uint32_t> row = pixels_.subspan((top + y) * image_.width_ + left, width);
      for (size_t x = 0; x < width; ++x) {
        const Block& luma = luma_[y / kBlockSide * 2 + x / kBlockSide];
        // Halved chroma shares one sample among 2 x 2 pixels: x 13, y 9 uses 4 * 8 + 6 = 38.
        const size_t chroma = (y >> halving) * kBlockSide + (x >> halving);
        row[x] =
            kOpaque | YCbCrToRgb(luma[y % kBlockSide * kBlockSide + x % kBlockSide] + kLumaOffset,
                                 blue_[chroma], red_[chroma]);
      }
    }
  }

  const JpegImage& image_;
  std::span<uint32_t> pixels_;
  BitReader bits_;
  std::array<int16_t, kComponentCount> predictors_{};
  std::array<Block, 4> luma_;
  Block blue_;
  Block red_;
};

Status JpegImage::Decode(std::span<uint32_t> pixels) const {
  if (pixels.size() < size_t{width_} * height_) return Status::BufferTooSmall;
  return ScanDecoder(*this, pixels).DecodeJpegScan();
}

}  // namespace gfx
