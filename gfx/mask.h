#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/geometry.h"

namespace gfx {

enum class BlurStyle {
  Normal,  // Soft inside and outside.
  Solid,   // The sharp shape with a soft halo.
  Outer,   // The halo alone.
  Inner,   // Soft inside, nothing outside.
};

struct Blur {
  int radius = 0;  // 0 or less leaves the shape sharp.
  BlurStyle style = BlurStyle::Normal;
};

// How much of each pixel a shape covers, from 0 to 255.
class Mask {
 public:
  Mask() = default;
  explicit Mask(const Rect& bounds);

  const Rect& Bounds() const { return bounds_; }

  // The coverage of (x, y), which must be inside the bounds; the rest of its row follows it.
  uint8_t* At(int x, int y) { return &coverage_[Index(x, y)]; }
  const uint8_t* At(int x, int y) const { return &coverage_[Index(x, y)]; }

  // 0 outside the bounds.
  uint8_t CoverageAt(int x, int y) const { return bounds_.Contains(Point{x, y}) ? *At(x, y) : 0; }

  // Sets every pixel of `area` that the mask has to coverage(x, y).
  template <typename Coverage>
  void Generate(const Rect& area, Coverage coverage) {
    const Rect part = area.Intersected(bounds_);
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) *At(x, y) = coverage(x, y);
    }
  }

  // Reaches `blur.radius` pixels further on every side.
  Mask Blurred(Blur blur) const;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y - bounds_.top) * bounds_.Width() + (x - bounds_.left);
  }

  Rect bounds_;
  std::vector<uint8_t> coverage_;
};

}  // namespace gfx
