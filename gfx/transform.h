#pragma once

#include <array>
#include <span>

#include "gfx/geometry.h"

namespace gfx {

// The smallest rectangle that reaches all the points.
Rect BoundsOf(std::span<const PointF> points);

// A rotation and uniform scale followed by a shift. Each step added applies before the earlier
// ones, as nested coordinate systems do.
class Transform {
 public:
  // Clockwise on the screen.
  Transform Rotated(float degrees, PointF centre) const;
  Transform Scaled(float factor) const;
  Transform Shifted(PointF offset) const;
  Transform Inverse() const;

  bool IsIdentity() const { return cosine_ == 1 && sine_ == 0 && shift_.x == 0 && shift_.y == 0; }
  float Scale() const;

  PointF Map(PointF point) const {
    return {cosine_ * point.x - sine_ * point.y + shift_.x,
            sine_ * point.x + cosine_ * point.y + shift_.y};
  }
  std::array<PointF, 4> MapCorners(const Rect& rect) const;
  // The smallest rectangle that holds the mapped one.
  Rect Map(const Rect& rect) const {
    return rect.IsEmpty() || IsIdentity() ? rect : BoundsOf(MapCorners(rect));
  }

 private:
  // Both carry the scale.
  float cosine_ = 1;
  float sine_ = 0;
  PointF shift_;
};

}  // namespace gfx
