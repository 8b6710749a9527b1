#pragma once

#include <array>
#include <cstdint>

namespace gfx {

// 0xAARRGGBB with straight alpha: what callers draw with.
using Colour = uint32_t;

// 0xAARRGGBB with the colour already multiplied by alpha: what bitmaps hold. In memory the bytes
// are blue, green, red, alpha, the order of the display.
using Pixel = uint32_t;

// Four rows (red, green, blue, alpha) of five columns: four factors and an offset in 0-255.
using ColourMatrix = std::array<float, 20>;

inline constexpr uint8_t kOpaque = 0xFF;
inline constexpr Colour kTransparent = 0;
inline constexpr Colour kBlack = 0xFF000000;
inline constexpr Colour kWhite = 0xFFFFFFFF;

constexpr uint8_t AlphaOf(Colour colour) { return static_cast<uint8_t>(colour >> 24); }
constexpr uint8_t RedOf(Colour colour) { return static_cast<uint8_t>(colour >> 16); }
constexpr uint8_t GreenOf(Colour colour) { return static_cast<uint8_t>(colour >> 8); }
constexpr uint8_t BlueOf(Colour colour) { return static_cast<uint8_t>(colour); }

constexpr Colour MakeColour(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr Colour WithAlpha(Colour colour, uint8_t alpha) {
  return MakeColour(alpha, RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// a x b / 255, rounded to the nearest.
constexpr uint8_t MultiplyChannels(uint32_t a, uint32_t b) {
  const uint32_t product = a * b + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

constexpr Pixel Premultiply(Colour colour) {
  const uint8_t alpha = AlphaOf(colour);
  return MakeColour(alpha, MultiplyChannels(RedOf(colour), alpha),
                    MultiplyChannels(GreenOf(colour), alpha),
                    MultiplyChannels(BlueOf(colour), alpha));
}

}  // namespace gfx
