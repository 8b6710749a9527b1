#pragma once

#include "ui/runtime/time/animation.h"
#include "ui/widgets/gestures/drag_mover.h"

namespace ui {

// Drags a view and, after the release, lets it run on and slow down.
class KineticScroller {
 public:
  explicit KineticScroller(View& view, DragAxes axes = DragAxes::Both);

  void Press();
  void Release();
  void Fling(Velocity velocity);
  void StopFling() { fling_.Stop(); }
  bool IsActive() const { return mover_.IsActive(); }

  // Its bounds hold for the fling too.
  DragMover& Mover() { return mover_; }
  // A fling ends on a multiple of its axis's step; 0 for anywhere.
  void SetSnapSteps(gfx::Point steps) { snap_steps_ = steps; }

 private:
  View& view_;
  DragMover mover_;
  Animation fling_{0, EaseOutQuad};
  gfx::Point fling_start_;
  gfx::Point fling_target_;
  gfx::Point snap_steps_;
};

}  // namespace ui
