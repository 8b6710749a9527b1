// Fan curves as the graph and the fan chart draw them: in pixels, y growing downwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/canvas.h"

namespace ui {

enum class CurveProfile : uint32_t { Standard, Silent, Turbo, Manual, FullSpeed };

using ChartCurve = std::array<gfx::Point, 5>;

// The value of Attribute::CurveRecord.
struct CurveRecord {
  ChartCurve& operator[](CurveProfile which) { return curves[static_cast<size_t>(which)]; }
  const ChartCurve& operator[](CurveProfile which) const {
    return curves[static_cast<size_t>(which)];
  }
  // A profile that came from a stored record may be none of ours.
  bool Has(CurveProfile which) const { return static_cast<size_t>(which) < curves.size(); }

  CurveProfile profile = CurveProfile::Standard;
  std::array<ChartCurve, 5> curves = {};
  bool fan_off = false;  // Below the manual curve's second point the fan stands still.
};

// Where curves are drawn. `offset` is the plot's distance from the view's edges.
struct Plot {
  // Up from the bottom left corner, through the points and flat to the right edge. With
  // `from_floor` the line runs along the bottom to below the first point instead.
  void DrawCurve(gfx::Canvas& canvas, const ChartCurve& curve, const gfx::Stroke& stroke,
                 bool from_floor = false) const;

  gfx::Point size;
  gfx::Point offset;
};

inline constexpr gfx::Colour kCurveColour = 0xfff2b700;

}  // namespace ui
