#include "ui/widgets/gestures/velocity_tracker.h"

#include "ui/runtime/time/clock.h"

namespace ui {
namespace {

constexpr double kSecondsOfInstantMove = 0.001;

}  // namespace

void VelocityTracker::Restart(gfx::Point point) {
  moves_ = 0;
  last_point_ = point;
  last_ticks_ = ReadTicks();
}

void VelocityTracker::AddMove(gfx::Point point) {
  const uint64_t now = ReadTicks();
  const double seconds = now == last_ticks_ ? kSecondsOfInstantMove
                                            : static_cast<double>(now - last_ticks_) /
                                                  static_cast<double>(GetTscFrequency());
  samples_[moves_++ % samples_.size()] = {(point.x - last_point_.x) / seconds,
                                          (point.y - last_point_.y) / seconds};
  last_point_ = point;
  last_ticks_ = now;
}

Velocity VelocityTracker::Average() const {
  if (moves_ < samples_.size()) return {};
  Velocity sum;
  for (const Velocity& sample : samples_) {
    sum.x += sample.x;
    sum.y += sample.y;
  }
  const auto count = static_cast<double>(samples_.size());
  return {sum.x / count, sum.y / count};
}

}  // namespace ui
