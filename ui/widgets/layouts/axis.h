// A view's geometry along an axis that is chosen at run time.
#pragma once

#include "ui/runtime/view/view.h"

namespace ui {

// Also the values of Attribute::Orientation.
enum class Axis { Vertical, Horizontal };

constexpr int Along(Axis axis, gfx::Point point) {
  return axis == Axis::Vertical ? point.y : point.x;
}

// `point` with its coordinate on the axis replaced.
constexpr gfx::Point WithCoordinate(Axis axis, gfx::Point point, int value) {
  return axis == Axis::Vertical ? gfx::Point{point.x, value} : gfx::Point{value, point.y};
}

constexpr gfx::Point Interpolate(gfx::Point from, gfx::Point to, double fraction) {
  return {static_cast<int>(from.x + (to.x - from.x) * fraction),
          static_cast<int>(from.y + (to.y - from.y) * fraction)};
}

inline gfx::Point PositionOf(const View& view) { return {view.x(), view.y()}; }
inline gfx::Point SizeOf(const View& view) { return {view.width(), view.height()}; }

inline int Start(Axis axis, const View& view) { return Along(axis, PositionOf(view)); }
inline int Length(Axis axis, const View& view) { return Along(axis, SizeOf(view)); }
inline int ScreenStart(Axis axis, const View& view) {
  return Along(axis, {view.placement().screen_x(), view.placement().screen_y()});
}
inline int ScreenEnd(Axis axis, const View& view) {
  return ScreenStart(axis, view) + Length(axis, view);
}

// A design length on this screen.
int ScaleAlong(Axis axis, int length);

// Unlike the view's own setters, these leave it in peace where nothing changes.
void MoveView(View& view, gfx::Point position);
void ResizeView(View& view, gfx::Point size);

}  // namespace ui
