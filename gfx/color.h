#pragma once

#include <array>
#include <cstdint>

namespace gfx {

// 0xAARRGGBB with straight alpha: what callers draw with.
using Color = uint32_t;

// 0xAARRGGBB with the colour already multiplied by alpha: what bitmaps hold. In memory the bytes
// are blue, green, red, alpha, the order of the display.
using Pixel = uint32_t;

// Four rows (red, green, blue, alpha) of five columns: four factors and an offset in 0-255.
using ColorMatrix = std::array<float, 20>;

inline constexpr uint8_t kOpaque = 0xFF;
inline constexpr Color kTransparent = 0;
inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kWhite = 0xFFFFFFFF;

constexpr uint8_t AlphaOf(Color color) { return static_cast<uint8_t>(color >> 24); }
constexpr uint8_t RedOf(Color color) { return static_cast<uint8_t>(color >> 16); }
constexpr uint8_t GreenOf(Color color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(Color color) { return static_cast<uint8_t>(color); }

constexpr Color MakeColor(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr Color WithAlpha(Color color, uint8_t alpha) {
  return MakeColor(alpha, RedOf(color), GreenOf(color), BlueOf(color));
}

// a x b / 255, rounded to the nearest.
constexpr uint8_t MultiplyChannels(uint32_t a, uint32_t b) {
  const uint32_t product = a * b + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

constexpr Pixel Premultiply(Color color) {
  const uint8_t alpha = AlphaOf(color);
  return MakeColor(alpha, MultiplyChannels(RedOf(color), alpha),
                   MultiplyChannels(GreenOf(color), alpha), MultiplyChannels(BlueOf(color), alpha));
}

}  // namespace gfx
