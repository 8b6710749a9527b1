#pragma once

#include <cstdint>

namespace textui {

// A UEFI text attribute: foreground in bits 0-3, background in bits 4-6.
using Attribute = uint8_t;

inline constexpr Attribute kForegroundMask = 0x0F;
inline constexpr Attribute kBackgroundMask = 0xF0;

// As a text's attribute, leaves the cells' colours alone. As a fill it is plain black.
inline constexpr Attribute kKeepAttribute = 0x00;

// Foregrounds; on their own they stand on black.
inline constexpr Attribute kBlue = 0x01;
inline constexpr Attribute kCyan = 0x03;
inline constexpr Attribute kLightGrey = 0x07;
inline constexpr Attribute kDarkGrey = 0x08;
inline constexpr Attribute kWhite = 0x0F;

inline constexpr Attribute kOnBlue = 0x10;
inline constexpr Attribute kOnGreen = 0x20;
inline constexpr Attribute kOnRed = 0x40;
inline constexpr Attribute kOnLightGrey = 0x70;

inline constexpr Attribute kDefaultAttribute = kLightGrey;

constexpr Attribute WithForeground(Attribute attribute, Attribute foreground) {
  return (attribute & kBackgroundMask) | foreground;
}

}  // namespace textui
