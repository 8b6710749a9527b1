/*
 * Builds and applies transforms made of a rotation, one scale and a shift, stored as a scaled
 * cosine and sine plus an offset. Operations return a new transform, and shifts go through Map, so
 * the cosine and sine in force at that moment decide where an offset lands.
 */
#include "gfx/transform.h"

#include <numbers>

#include "gfx/arithmetic.h"

namespace gfx {
namespace {

constexpr float kQuarterTurn = 90;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The cosine and the sine. Whole quarter turns are exact, so that they move pixels onto pixels.
PointF UnitVector(float degrees) {
  constexpr int kSeriesTerms = 7;
  // Taking out the nearest quarter turn leaves at most 45 degrees for the series: 100 becomes one
  // quarter and 10 degrees.
  const int quarters = Round(degrees / kQuarterTurn);
  const double rest = (degrees - static_cast<float>(quarters) * kQuarterTurn) * kRadiansPerDegree;

  double cosine = 0;
  double sine = 0;
  double term = 1;
  for (int power = 0; power < 2 * kSeriesTerms; power += 2) {
    cosine += term;
    term *= rest / (power + 1);
    sine += term;
    term *= -rest / (power + 2);
  }

  PointF vector{static_cast<float>(cosine), static_cast<float>(sine)};
  // The mask also handles negative turns: -90 degrees gives -1 & 3 = 3 turns, taking (1, 0) to (0,
  // -1).
  for (int turn = 0; turn < (quarters & 3); ++turn) vector = {-vector.y, vector.x};
  return vector;
}

}  // namespace

Transform Transform::Rotated(float degrees, PointF centre) const {
  const PointF turn = UnitVector(degrees);
  Transform result = Shifted(centre);
  result.cosine_ = cosine_ * turn.x - sine_ * turn.y;
  result.sine_ = sine_ * turn.x + cosine_ * turn.y;
  // Shifting back must come after the new cosine and sine are set, so that the centre keeps the
  // place it had.
  return result.Shifted({-centre.x, -centre.y});
}

Transform Transform::Scaled(float factor) const {
  Transform result = *this;
  result.cosine_ *= factor;
  result.sine_ *= factor;
  return result;
}

Transform Transform::Shifted(PointF offset) const {
  Transform result = *this;
  result.shift_ = Map(offset);
  return result;
}

Transform Transform::Inverse() const {
  const float determinant = cosine_ * cosine_ + sine_ * sine_;
  Transform result;
  // A scale of zero has no inverse; the result is then the identity.
  if (determinant == 0) return result;
  // At scale 2 the determinant is 4 and the cosine becomes 2 / 4 = 0.5.
  result.cosine_ = cosine_ / determinant;
  result.sine_ = -sine_ / determinant;
  return result.Shifted({-shift_.x, -shift_.y});
}

float Transform::Scale() const { return Length(cosine_, sine_); }

std::array<PointF, 4> Transform::MapCorners(const Rect& rect) const {
  return {Map(ToPointF({rect.left, rect.top})), Map(ToPointF({rect.right, rect.top})),
          Map(ToPointF({rect.right, rect.bottom})), Map(ToPointF({rect.left, rect.bottom}))};
}

Rect BoundsOf(std::span<const PointF> points) {
  if (points.empty()) return {};
  PointF low = points.front();
  PointF high = low;
  for (const PointF& point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {Floor(low.x), Floor(low.y), Ceiling(high.x), Ceiling(high.y)};
}

}  // namespace gfx
