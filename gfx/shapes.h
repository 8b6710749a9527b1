#pragma once

#include <span>

#include "gfx/mask.h"

// The coverage of shapes, worked out only inside `area`.
namespace gfx {

// `radius` is at most half the shorter side.
Mask RoundRectMask(const Rect& rect, int radius, const Rect& area);
Mask RoundRectOutlineMask(const Rect& rect, int radius, const Rect& area);

// Butt ends and round joints.
Mask PolylineMask(std::span<const PointF> points, float width, bool anti_alias, const Rect& area);

// The pixels whose centres lie inside, by the even-odd rule.
Mask PolygonMask(std::span<const PointF> corners, const Rect& area);

}  // namespace gfx
