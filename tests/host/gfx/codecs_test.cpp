/*
 * Runs the BMP and JPEG decoders on generated files and compares the pixels with those of another
 * decoder, exactly for BMP and within a small tolerance for JPEG. Decode joins parsing and
 * decoding into one result, so a test need not care which of the two refuses a file. Damaged files
 * are made by Patched, which overwrites bytes of a good one, at fixed offsets for BMP and behind a
 * marker found by FindMarker for JPEG.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/codecs/bmp_image.h"
#include "gfx/codecs/jpeg_image.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "tests/host/gfx/pictures.h"
#include "tests/host/platform/printing.h"

namespace gfx {
namespace {

using Pixels = std::vector<uint32_t>;

template <typename Image>
Result<Pixels> Decode(Bytes file) {
  // A block of its own, so that the sanitizer sees any read beyond a truncated file.
  const ByteVector exact = ToVector(file);
  ASSIGN_OR_RETURN(const Image image, Image::Parse(exact));
  Pixels pixels(image.width() * image.height());
  RETURN_IF_ERROR(image.Decode(pixels));
  return pixels;
}

// Takes the file by value, so the caller's good copy can be patched again for the next case. The
// length stays the same; the bytes must fit behind the offset.
ByteVector Patched(ByteVector file, size_t offset, ByteVector bytes) {
  CopyBytes(MutableBytes(file).subspan(offset), bytes);
  return file;
}

// Gives the offset of the 0xFF of the first match, or the size of the file when there is none.
size_t FindMarker(const ByteVector& file, uint8_t marker) {
  const uint8_t wanted[] = {0xFF, marker};
  return std::search(file.begin(), file.end(), wanted, wanted + 2) - file.begin();
}

TEST(Bmp, EveryDepthMatchesAnIndependentDecoderAndNoTruncationIsAccepted) {
  // The -v4 and -v5 files have the longer info headers, before their palettes or among their bit
  // fields; the -fields files name their channels by bit fields.
  for (std::string name :
       {"1.bmp", "4.bmp", "8.bmp", "24.bmp", "32.bmp", "1-v4.bmp", "4-v4.bmp", "8-v4.bmp",
        "1-v5.bmp", "4-v5.bmp", "8-v5.bmp", "32-fields.bmp", "32-fields-v5.bmp"}) {
    SCOPED_TRACE(name);
    const ByteVector file = Generated("seeds/bmp/" + name);
    // A refused file turns into an empty vector, which fails the comparison with a readable
    // message.
    EXPECT_EQ(Decode<BmpImage>(file).value_or({}),
              ReadArray<uint32_t>(Generated("pictures/" + name)));
    for (size_t size = 0; size < file.size(); ++size) {
      ASSERT_EQ(Decode<BmpImage>(Bytes(file).first(size)).status(), Status::Unsupported) << size;
    }
  }
}

TEST(Bmp, RefusesWhatItCannotRead) {
  const ByteVector good = Generated("seeds/bmp/8.bmp");
  // Offset 10 says where the pixels start. 54 is just behind the 14-byte file header and the
  // 40-byte info header, where the palette starts too, and 24 bytes leave room for six of its
  // 4-byte entries.
  ByteVector short_palette = Patched(good, 10, {54, 0});
  short_palette.resize(54 + 24);
  const ByteVector fields = Generated("seeds/bmp/32-fields-v5.bmp");
  // The masks for red, green and blue follow each other from offset 54 in a file with bit fields.
  const auto masks = [&](uint32_t red, uint32_t green, uint32_t blue) {
    return Patched(fields, 54, ByteWriter().U32(red).U32(green).U32(blue).Take());
  };
  // Numbers are little-endian, and a patch may replace only their low bytes. The offsets are those
  // of the BMP headers: 10 start of the pixels, 14 size of the info header, 18 width, 22 height,
  // 28 bits per pixel, 30 compression. The height FD FF FF FF is -3, and a negative height means
  // rows from the top down; the width 00 00 00 40 is 0x40000000, too large to multiply carelessly.
  // Where 28 is patched as well, the masks are tried with pixels of 16 or 24 bits.
  const std::pair<const char*, ByteVector> cases[] = {
      {"16 bits", Generated("seeds/bmp/16.bmp")},
      {"run-length", Patched(good, 30, {1})},
      {"top-down", Patched(good, 22, {0xFD, 0xFF, 0xFF, 0xFF})},
      {"huge", Patched(good, 18, {0, 0, 0, 0x40})},
      {"pixels beyond the end", Patched(good, 10, {0xF0, 0xFF, 0xFF, 0xFF})},
      {"palette beyond the end", short_palette},
      {"info header beyond the end", Patched(good, 14, {0xF0, 0xFF, 0xFF, 0})},
      {"the oldest, shorter info header", Patched(good, 14, {12, 0, 0, 0})},
      {"bit fields of 10 bits", masks(0x3FF00000, 0xFFC00, 0x3FF)},
      {"bit fields of 5, 6 and 5 bits", Patched(masks(0xF800, 0x7E0, 0x1F), 28, {16})},
      {"a bit field across two bytes", masks(0xFF0000, 0xFF0, 0xFF)},
      {"two channels in one byte", masks(0xFF0000, 0xFF00, 0xFF00)},
      {"a channel missing", masks(0xFF0000, 0, 0xFF)},
      {"a bit field beyond the pixel", Patched(masks(0xFF000000, 0xFF00, 0xFF), 28, {24})},
      {"bit fields for palette indexes", Patched(good, 30, {3})},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(Decode<BmpImage>(file).status(), Status::Unsupported) << name;
  }
}

TEST(Jpeg, StaysWithinAFewLevelsOfAnIndependentDecoder) {
  for (std::string name : {"420-restart.jpg", "420.jpg", "444.jpg"}) {
    const Pixels pixels = Decode<JpegImage>(Generated("seeds/jpeg/" + name)).value_or({});
    const Bytes ours = ElementBytes(pixels);
    const ByteVector theirs = Generated("pictures/" + name);
    // Must stop the test here, as the loop reads both arrays by the size of the first. A refused
    // file gives no pixels and ends here too.
    ASSERT_EQ(ours.size(), theirs.size()) << name;
    int worst = 0;
    for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - theirs[i]));
    EXPECT_LE(worst, 6) << name;
  }
}

TEST(Jpeg, RefusesOtherKindsAndDamage) {
  const ByteVector good = Generated("seeds/jpeg/420-restart.jpg");
  // Five bytes after the start of the 0xC0 marker come the height and the width, two bytes each
  // and high byte first, so that patch claims 16384 x 16384 pixels. Five bytes after the start of
  // 0xC4 comes the count of one-bit codes, of which there can be no more than two. 0xD1 is a
  // restart marker, and zeros in its place leave the decoder without it.
  const std::pair<const char*, ByteVector> cases[] = {
      {"4:2:2", Generated("seeds/jpeg/422.jpg")},
      {"grey", Generated("seeds/jpeg/grey.jpg")},
      {"progressive", Generated("seeds/jpeg/progressive.jpg")},
      {"larger than its data", Patched(good, FindMarker(good, 0xC0) + 5, {0x40, 0, 0x40, 0})},
      {"more codes than symbols", Patched(good, FindMarker(good, 0xC4) + 5, {200})},
      {"lost restart marker", Patched(good, FindMarker(good, 0xD1), {0, 0})},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(Decode<JpegImage>(file).status(), Status::Unsupported) << name;
  }

  const ByteVector small = Generated("seeds/jpeg/444.jpg");
  // The last two bytes are the end marker. The picture is complete without them, so only shorter
  // files have to be refused.
  const size_t end_of_data = small.size() - 2;
  for (size_t size = 0; size < end_of_data; ++size) {
    ASSERT_EQ(Decode<JpegImage>(Bytes(small).first(size)).status(), Status::Unsupported) << size;
  }
}

}  // namespace
}  // namespace gfx
