/*
 * Blurs a coverage mask and mixes the result with the sharp original by style. Blurred spreads
 * along x and then along y, which costs far less than one two-dimensional kernel, and Combine then
 * reworks each pixel in place.
 */
#include "gfx/mask.h"

#include <algorithm>

#include "gfx/colour.h"

namespace gfx {
namespace {

// Spreads the mask along one axis under a triangular kernel.
Mask Spread(const Mask& sharp, int radius, Point axis) {
  const Rect& from = sharp.Bounds();
  const Point reach{radius * axis.x, radius * axis.y};
  Mask soft({from.left - reach.x, from.top - reach.y, from.right + reach.x, from.bottom + reach.y});
  // The sum of the weights: radius 2 gives 1 + 2 + 3 + 2 + 1 = 9, so full coverage stays 255.
  const int total_weight = (radius + 1) * (radius + 1);
  soft.Generate(soft.Bounds(), [&](int x, int y) {
    int sum = 0;
    for (int step = -radius; step <= radius; ++step) {
      const int weight = radius + 1 - std::max(step, -step);
      sum += weight * sharp.CoverageAt(x + step * axis.x, y + step * axis.y);
    }
    return static_cast<uint8_t>(sum / total_weight);
  });
  return soft;
}

uint8_t Combine(uint8_t sharp, uint8_t soft, BlurStyle style) {
  const uint8_t halo = MultiplyChannels(soft, kOpaque - sharp);
  switch (style) {
    case BlurStyle::Solid:
      // Cannot overflow, as the halo is at most 255 - sharp: 155 sharp under a soft 255 gives 155
      // + 100.
      return sharp + halo;
    case BlurStyle::Outer:
      return halo;
    case BlurStyle::Inner:
      return MultiplyChannels(soft, sharp);
    case BlurStyle::Normal:
      break;
  }
  return soft;
}

}  // namespace

Mask::Mask(const Rect& bounds)
    : bounds_(bounds.IsEmpty() ? Rect{} : bounds),
      coverage_(static_cast<size_t>(bounds_.Width()) * bounds_.Height()) {}

Mask Mask::Blurred(Blur blur) const {
  if (blur.radius <= 0 || bounds_.IsEmpty()) return *this;
  Mask soft = Spread(Spread(*this, blur.radius, {1, 0}), blur.radius, {0, 1});
  soft.Generate(soft.Bounds(), [&](int x, int y) {
    return Combine(CoverageAt(x, y), *soft.At(x, y), blur.style);
  });
  return soft;
}

}  // namespace gfx
