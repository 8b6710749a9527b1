/*
 * Reads a packed font and draws labels with it into a pixel buffer. The constructor parses the
 * glyph table; Measure and Draw look characters up through the same Find, so a label takes the
 * width that was measured for it. Blend mixes a covered pixel with what is already there.
 */
#include "board/console/key_font.h"

#include "embedded/KeyFont.h"
#include "platform/byte_reader.h"

namespace board {
namespace {

constexpr uint32_t kMagic = 0x4659454B;  // "KEYF"
constexpr int kChannelMax = 0xFF;

// Mixes the three low bytes and keeps the top byte of `under`. Half the divisor is added to round
// to the nearest value: 100 under 200 at coverage 128 gives (25600 + 12700 + 127) / 255 = 150.
efi::BltPixel Blend(efi::BltPixel under, efi::BltPixel over, int coverage) {
  efi::BltPixel result = under & 0xFF000000;
  for (const int shift : {0, 8, 16}) {
    const int below = (under >> shift) & kChannelMax;
    const int above = (over >> shift) & kChannelMax;
    const int mixed =
        (above * coverage + below * (kChannelMax - coverage) + kChannelMax / 2) / kChannelMax;
    result |= static_cast<efi::BltPixel>(mixed) << shift;
  }
  return result;
}

}  // namespace

KeyFont KeyFont::Board() { return KeyFont(embedded::KeyFont()); }

KeyFont::KeyFont(Bytes data) {
  ByteReader reader(data);
  const uint32_t magic = reader.U32();
  reader.U16();  // The size in pixels, which the labels need not know.
  const int capital_height = reader.U16();
  const uint16_t count = reader.U16();
  if (!reader.ok() || magic != kMagic) return;

  // Filled apart from glyphs_, so data that ends early leaves the font empty and not half loaded.
  std::vector<Glyph> glyphs;
  for (uint16_t index = 0; index < count; ++index) {
    Glyph glyph{};
    glyph.character = reader.U16();
    // The offsets are signed: 0xFFFE becomes -2.
    glyph.left = static_cast<int16_t>(reader.U16());
    glyph.top = static_cast<int16_t>(reader.U16());
    glyph.width = reader.U16();
    glyph.height = reader.U16();
    glyph.advance = reader.U16();
    glyph.coverage = reader.Take(static_cast<size_t>(glyph.width) * glyph.height);
    if (!reader.ok()) return;
    glyphs.push_back(glyph);
  }
  glyphs_ = std::move(glyphs);
  capital_height_ = capital_height;
}

const KeyFont::Glyph* KeyFont::Find(char16_t character) const {
  for (const Glyph& glyph : glyphs_) {
    if (glyph.character == character) return &glyph;
  }
  return nullptr;
}

int KeyFont::Measure(TextView text) const {
  int width = 0;
  for (const char16_t character : text) {
    if (const Glyph* glyph = Find(character)) width += glyph->advance;
  }
  return width;
}

void KeyFont::Draw(std::span<efi::BltPixel> picture, int width, int x, int baseline, TextView text,
                   efi::BltPixel colour) const {
  // Also keeps the next line from dividing by zero.
  if (width <= 0) return;
  const int height = static_cast<int>(picture.size() / width);
  for (const char16_t character : text) {
    const Glyph* glyph = Find(character);
    if (!glyph) continue;
    for (int row = 0; row < glyph->height; ++row) {
      // Rows count downwards, so a glyph that rises above the baseline has a negative top:
      // baseline 20 and top -12 start it at row 8.
      const int y = baseline + glyph->top + row;
      if (y < 0 || y >= height) continue;
      for (int column = 0; column < glyph->width; ++column) {
        const int at = x + glyph->left + column;
        const int coverage = glyph->coverage[row * glyph->width + column];
        if (at < 0 || at >= width || coverage == 0) continue;
        efi::BltPixel& pixel = picture[y * width + at];
        pixel = Blend(pixel, colour, coverage);
      }
    }
    // Moves on even when the glyph was cut off, so later characters keep their places.
    x += glyph->advance;
  }
}

}  // namespace board
