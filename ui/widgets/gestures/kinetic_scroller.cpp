#include "ui/widgets/gestures/kinetic_scroller.h"

#include <algorithm>

#include "ui/runtime/view/view.h"
#include "ui/widgets/layouts/axis.h"

namespace ui {
namespace {

constexpr float kDeceleration = 1400;  // Pixels per second squared.
constexpr float kShortestFlingSeconds = 0.5f;
constexpr float kMillisecondsPerSecond = 1000;
// Two reports within microseconds give speeds whose stopping distance does not fit an int.
constexpr double kTopSpeed = 100'000;

int WholeSpeed(double speed) { return static_cast<int>(std::clamp(speed, -kTopSpeed, kTopSpeed)); }

float SecondsToStop(int speed) {
  return static_cast<float>(std::max(speed, -speed)) / kDeceleration;
}

int StoppingPlace(int start, int speed, int snap_step) {
  const float distance = static_cast<float>(speed) * SecondsToStop(speed) / 2;
  const int place = static_cast<int>(static_cast<float>(start) + distance);
  if (snap_step == 0) return place;
  const int step = speed < 0 ? -snap_step : snap_step;
  return (place + step / 2) / step * step;
}

}  // namespace

KineticScroller::KineticScroller(View& view, DragAxes axes) : view_(view), mover_(view) {
  mover_.Bounds().axes = axes;
  fling_.on_progress = [this](double fraction) {
    mover_.MoveTo(Interpolate(fling_start_, fling_target_, fraction));
  };
}

void KineticScroller::Press() {
  StopFling();
  mover_.Press();
}

void KineticScroller::Release() { Fling(mover_.Release()); }

void KineticScroller::Fling(Velocity velocity) {
  const gfx::Point speed{WholeSpeed(velocity.x), WholeSpeed(velocity.y)};
  const DragBounds& bounds = mover_.Bounds();
  if (!(bounds.AllowsX() && speed.x != 0) && !(bounds.AllowsY() && speed.y != 0)) return;

  fling_start_ = {view_.x(), view_.y()};
  fling_target_ = {StoppingPlace(fling_start_.x, speed.x, snap_steps_.x),
                   StoppingPlace(fling_start_.y, speed.y, snap_steps_.y)};
  const float seconds =
      std::max({SecondsToStop(speed.x), SecondsToStop(speed.y), kShortestFlingSeconds});
  fling_.duration = static_cast<uint32_t>(seconds * kMillisecondsPerSecond);
  fling_.StartAnimation();
}

}  // namespace ui
