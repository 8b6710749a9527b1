/*
 * Turns rounded rectangles, lines and polygons into coverage masks. For rounded corners and smooth
 * lines the distance of a pixel's centre from the edge becomes its coverage through
 * SmoothCoverage, while polygons are filled row by row in spans of whole pixels. Mask::Generate
 * clips to the mask, so shapes may reach beyond it.
 */
#include "gfx/shapes.h"

#include <algorithm>
#include <vector>

#include "gfx/arithmetic.h"
#include "gfx/colour.h"
#include "gfx/transform.h"

namespace gfx {
namespace {

constexpr float kHalfPixel = 0.5f;

// `depth` is how far the pixel's centre lies inside the shape's edge.
uint8_t SmoothCoverage(float depth) {
  // A centre on the edge gets half coverage, one 0.25 inside gets three quarters, and one half a
  // pixel or more outside gets 0.
  return static_cast<uint8_t>(Round(std::clamp<float>(depth + kHalfPixel, 0, 1) * kOpaque));
}

uint8_t RoundRectCoverage(const Rect& rect, int radius, int x, int y) {
  if (!rect.Contains(Point{x, y})) return 0;
  // Counted in pixels from the centre of the nearest corner's circle.
  const int across = radius - std::min(x - rect.left, rect.right - 1 - x);
  const int down = radius - std::min(y - rect.top, rect.bottom - 1 - y);
  // Outside the corner squares the edges are straight and run between pixels, so coverage is full.
  if (across <= 0 || down <= 0) return kOpaque;
  const PointF corner = ToPointF({across, down});
  return SmoothCoverage(radius - Length(corner.x - kHalfPixel, corner.y - kHalfPixel));
}

class Segment {
 public:
  Segment(PointF from, PointF to, float width, bool joined)
      : from_(from),
        length_(Length(to.x - from.x, to.y - from.y)),
        half_width_(width / 2),
        joined_(joined) {
    // Points that coincide keep the default direction, which avoids dividing by zero.
    if (length_ > 0) direction_ = {(to.x - from.x) / length_, (to.y - from.y) / length_};
  }

  float DepthOf(PointF point) const {
    const PointF offset{point.x - from_.x, point.y - from_.y};
    const float along = offset.x * direction_.x + offset.y * direction_.y;
    const float across = offset.x * direction_.y - offset.y * direction_.x;
    const float depth =
        std::min({half_width_ - across, half_width_ + across, along, length_ - along});
    // The disc around the start fills the gap that two butt ends leave at a bend.
    return joined_ ? std::max(depth, half_width_ - Length(offset.x, offset.y)) : depth;
  }

 private:
  PointF from_;
  PointF direction_{1, 0};
  float length_;
  float half_width_;
  bool joined_;  // To the segment before it.
};

}  // namespace

Mask RoundRectMask(const Rect& rect, int radius, const Rect& area) {
  Mask mask(area);
  mask.Generate(area, [&](int x, int y) { return RoundRectCoverage(rect, radius, x, y); });
  return mask;
}

Mask RoundRectOutlineMask(const Rect& rect, int radius, const Rect& area) {
  Mask mask(area);
  mask.Generate(area, [&](int x, int y) {
    const int outer = RoundRectCoverage(rect, radius, x, y);
    return std::max(0, outer - RoundRectCoverage(rect.Grown(-1), radius - 1, x, y));
  });
  return mask;
}

Mask PolylineMask(std::span<const PointF> points, float width, bool anti_alias, const Rect& area) {
  // Sampling just short of the centre decides a hard edge that runs exactly through centres.
  constexpr float kHardSample = kHalfPixel - 1.0f / 256;
  const float sample = anti_alias ? kHalfPixel : kHardSample;
  const int reach = Ceiling(width / 2) + 1;

  Mask mask(BoundsOf(points).Grown(reach).Intersected(area));
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Segment segment(points[i], points[i + 1], width, i > 0);
    mask.Generate(BoundsOf(points.subspan(i, 2)).Grown(reach), [&](int x, int y) {
      const float depth = segment.DepthOf({x + sample, y + sample});
      const uint8_t coverage = anti_alias ? SmoothCoverage(depth) : (depth > 0 ? kOpaque : 0);
      // Taking the larger value keeps the earlier segments and stops overlaps from adding up.
      return std::max(coverage, *mask.At(x, y));
    });
  }
  return mask;
}

Mask PolygonMask(std::span<const PointF> corners, const Rect& area) {
  Mask mask(BoundsOf(corners).Intersected(area));
  std::vector<int> crossings;
  for (int y = mask.Bounds().top; y < mask.Bounds().bottom; ++y) {
    const float level = y + kHalfPixel;
    crossings.clear();
    PointF from = corners.back();
    for (const PointF& to : corners) {
      // Counting one end as on the level and the other as off makes a corner exactly on it count
      // once where the outline passes through. Level edges are skipped, so the division is never
      // by zero.
      if ((from.y <= level) != (to.y <= level)) {
        crossings.push_back(Round(from.x + (level - from.y) * (to.x - from.x) / (to.y - from.y)));
      }
      from = to;
    }
    std::sort(crossings.begin(), crossings.end());
    // Crossings at 3, 7, 10 and 12 fill pixels 3 to 6 and 10 to 11, leaving the hole between.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      mask.Generate({crossings[i], y, crossings[i + 1], y + 1}, [](int, int) { return kOpaque; });
    }
  }
  return mask;
}

}  // namespace gfx
