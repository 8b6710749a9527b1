#pragma once

namespace textui::glyph {

inline constexpr char16_t kHorizontal = u'─';
inline constexpr char16_t kVertical = u'│';
inline constexpr char16_t kTopLeft = u'┌';
inline constexpr char16_t kTopRight = u'┐';
inline constexpr char16_t kBottomLeft = u'└';
inline constexpr char16_t kBottomRight = u'┘';
inline constexpr char16_t kLeftTee = u'├';
inline constexpr char16_t kRightTee = u'┤';
inline constexpr char16_t kFullBlock = u'█';
inline constexpr char16_t kLightShade = u'░';
inline constexpr char16_t kUpTriangle = u'▲';
inline constexpr char16_t kDownTriangle = u'▼';
inline constexpr char16_t kLeftPointer = u'◄';
inline constexpr char16_t kRightPointer = u'►';

}  // namespace textui::glyph
