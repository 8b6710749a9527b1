#pragma once

#include "gfx/colour.h"

// Source-over on premultiplied pixels. The single-pixel and the row functions round alike, so a
// pixel comes out the same wherever a row happens to be cut.
namespace gfx {

// Every channel times factor / 255.
constexpr Pixel ScalePixel(Pixel pixel, uint32_t factor) {
  constexpr uint32_t kEveryOther = 0x00FF00FF;
  constexpr uint32_t kHalves = 0x00800080;
  const auto scale_pair = [factor](uint32_t pair) {
    const uint32_t product = pair * factor + kHalves;
    return (product + (product >> 8 & kEveryOther)) >> 8 & kEveryOther;
  };
  return scale_pair(pixel & kEveryOther) | scale_pair(pixel >> 8 & kEveryOther) << 8;
}

constexpr Pixel BlendPixel(Pixel below, Pixel above) {
  return above + ScalePixel(below, kOpaque - AlphaOf(above));
}

// From `first` at weight 0 to `second` at weight 256.
constexpr Pixel MixPixels(Pixel first, Pixel second, uint32_t weight) {
  constexpr uint32_t kEveryOther = 0x00FF00FF;
  const auto mix_pairs = [weight](uint32_t a, uint32_t b) {
    return ((a & kEveryOther) * (256 - weight) + (b & kEveryOther) * weight) >> 8 & kEveryOther;
  };
  return mix_pairs(first, second) | mix_pairs(first >> 8, second >> 8) << 8;
}

Pixel ApplyColourMatrix(Pixel pixel, const ColourMatrix& matrix);

void SetRow(Pixel* row, int count, Pixel pixel);
void BlendSolidRow(Pixel* row, int count, Pixel pixel);
void BlendRow(Pixel* row, const Pixel* source, int count, uint8_t alpha);
void BlendCoverageRow(Pixel* row, const uint8_t* coverage, int count, Pixel pixel);

}  // namespace gfx
