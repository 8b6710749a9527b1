#pragma once

#include <algorithm>

namespace gfx {

struct Point {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Point&) const = default;
};

struct PointF {
  float x = 0;
  float y = 0;
};

constexpr PointF ToPointF(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Whole pixels. The right and bottom edges lie outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Point TopLeft() const { return {left, top}; }
  constexpr Point Centre() const { return {left + Width() / 2, top + Height() / 2}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(Point point) const {
    return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
  }
  // False when either rectangle is empty.
  constexpr bool Contains(const Rect& other) const {
    return !other.IsEmpty() && Intersected(other) == other;
  }
  // Touching edges do not count.
  constexpr bool Overlaps(const Rect& other) const { return !Intersected(other).IsEmpty(); }

  constexpr Rect Intersected(const Rect& other) const {
    const Rect common{std::max(left, other.left), std::max(top, other.top),
                      std::min(right, other.right), std::min(bottom, other.bottom)};
    return common.IsEmpty() ? Rect{} : common;
  }
  // The smallest rectangle that holds both; an empty one adds nothing.
  constexpr Rect Joined(const Rect& other) const {
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr Rect Moved(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // Larger by `amount` on all four sides; a negative amount shrinks.
  constexpr Rect Grown(int amount) const {
    return {left - amount, top - amount, right + amount, bottom + amount};
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace gfx
