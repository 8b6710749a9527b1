#include "gfx/blend.h"

#include <emmintrin.h>

#include <algorithm>

#include "gfx/arithmetic.h"

namespace gfx {
namespace {

using Quad = __m128i;  // Four pixels.
constexpr int kQuad = 4;
constexpr int kAllBytes = 0xFFFF;
constexpr int kAlphaBytes = 0x8888;

Quad Load(const Pixel* pixels) { return _mm_loadu_si128(reinterpret_cast<const Quad*>(pixels)); }
void Store(Pixel* pixels, Quad quad) { _mm_storeu_si128(reinterpret_cast<Quad*>(pixels), quad); }
Quad Repeat(Pixel pixel) { return _mm_set1_epi32(static_cast<int>(pixel)); }

// `factors` holds each pixel's factor in both of its 16-bit halves.
Quad ScaleQuad(Quad quad, Quad factors) {
  const auto scale = [factors](Quad channels) {
    const Quad product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
  };
  const Quad blue_red = scale(_mm_and_si128(quad, _mm_set1_epi16(0xFF)));
  const Quad green_alpha = scale(_mm_srli_epi16(quad, 8));
  return _mm_or_si128(blue_red, _mm_slli_epi16(green_alpha, 8));
}

Quad BlendQuad(Quad below, Quad above) {
  const Quad transparency = _mm_xor_si128(_mm_srli_epi32(above, 24), Repeat(kOpaque));
  const Quad factors = _mm_or_si128(transparency, _mm_slli_epi32(transparency, 16));
  return _mm_add_epi8(above, ScaleQuad(below, factors));
}

int BytesEqualTo(Quad quad, Pixel pixel) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(quad, Repeat(pixel)));
}

Pixel Unpremultiply(Pixel pixel) {
  const uint32_t alpha = AlphaOf(pixel);
  if (alpha == 0) return kTransparent;
  const auto restore = [alpha](uint32_t channel) {
    return (channel * kOpaque + alpha / 2) / alpha;
  };
  return MakeColour(alpha, restore(RedOf(pixel)), restore(GreenOf(pixel)), restore(BlueOf(pixel)));
}

}  // namespace

Pixel ApplyColourMatrix(Pixel pixel, const ColourMatrix& matrix) {
  constexpr size_t kColumns = 5;
  const Colour colour = Unpremultiply(pixel);
  const auto apply = [&](size_t row_index) {
    const float* row = &matrix[row_index * kColumns];
    const float sum = row[0] * RedOf(colour) + row[1] * GreenOf(colour) + row[2] * BlueOf(colour) +
                      row[3] * AlphaOf(colour) + row[4];
    return static_cast<uint32_t>(Round(std::clamp<float>(sum, 0, kOpaque)));
  };
  return Premultiply(MakeColour(apply(3), apply(0), apply(1), apply(2)));
}

void SetRow(Pixel* row, int count, Pixel pixel) {
  int x = 0;
#pragma GCC unroll 4
  for (; x + kQuad <= count; x += kQuad) Store(row + x, Repeat(pixel));
  for (; x < count; ++x) row[x] = pixel;
}

void BlendSolidRow(Pixel* row, int count, Pixel pixel) {
  if (AlphaOf(pixel) == kOpaque) return SetRow(row, count, pixel);
  int x = 0;
  for (; x + kQuad <= count; x += kQuad) {
    Store(row + x, BlendQuad(Load(row + x), Repeat(pixel)));
  }
  for (; x < count; ++x) row[x] = BlendPixel(row[x], pixel);
}

void BlendRow(Pixel* row, const Pixel* source, int count, uint8_t alpha) {
  int x = 0;
  // Two quads at a time, which halves the cost of asking whether they are transparent or opaque.
  for (; x + 2 * kQuad <= count; x += 2 * kQuad) {
    Quad first = Load(source + x);
    Quad second = Load(source + x + kQuad);
    if (BytesEqualTo(_mm_or_si128(first, second), kTransparent) == kAllBytes) continue;
    if (alpha != kOpaque) {
      first = ScaleQuad(first, _mm_set1_epi16(alpha));
      second = ScaleQuad(second, _mm_set1_epi16(alpha));
    }
    if ((BytesEqualTo(_mm_and_si128(first, second), kWhite) & kAlphaBytes) != kAlphaBytes) {
      first = BlendQuad(Load(row + x), first);
      second = BlendQuad(Load(row + x + kQuad), second);
    }
    Store(row + x, first);
    Store(row + x + kQuad, second);
  }
  for (; x < count; ++x) row[x] = BlendPixel(row[x], ScalePixel(source[x], alpha));
}

void BlendCoverageRow(Pixel* row, const uint8_t* coverage, int count, Pixel pixel) {
  for (int x = 0; x < count; ++x) {
    if (coverage[x] != 0) row[x] = BlendPixel(row[x], ScalePixel(pixel, coverage[x]));
  }
}

}  // namespace gfx
