#pragma once

#include <emmintrin.h>

// The little of floating-point mathematics that drawing needs; the image has no maths library.
namespace gfx {

constexpr int Floor(float value) {
  const int whole = static_cast<int>(value);
  return static_cast<float>(whole) > value ? whole - 1 : whole;
}
constexpr int Ceiling(float value) { return -Floor(-value); }
constexpr int Round(float value) { return Floor(value + 0.5f); }

inline float Length(float dx, float dy) {
  return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(dx * dx + dy * dy)));
}

}  // namespace gfx
