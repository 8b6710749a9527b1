#pragma once

#include <cstdint>

namespace textui {

// A UEFI text attribute: foreground in bits 0-3, background in bits 4-6.
using CellColour = uint8_t;

inline constexpr CellColour kForegroundMask = 0x0F;
inline constexpr CellColour kBackgroundMask = 0xF0;

// As a text's attribute, leaves the cells' colours alone. As a fill it is plain black.
inline constexpr CellColour kKeepColour = 0x00;

// Foregrounds; on their own they stand on black.
inline constexpr CellColour kBlue = 0x01;
inline constexpr CellColour kCyan = 0x03;
inline constexpr CellColour kLightGrey = 0x07;
inline constexpr CellColour kDarkGrey = 0x08;
inline constexpr CellColour kWhite = 0x0F;

inline constexpr CellColour kOnBlue = 0x10;
inline constexpr CellColour kOnGreen = 0x20;
inline constexpr CellColour kOnRed = 0x40;
inline constexpr CellColour kOnLightGrey = 0x70;

inline constexpr CellColour kDefaultColour = kLightGrey;

constexpr CellColour WithForeground(CellColour attribute, CellColour foreground) {
  return (attribute & kBackgroundMask) | foreground;
}

}  // namespace textui
