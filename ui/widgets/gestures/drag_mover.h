#pragma once

#include "ui/widgets/gestures/pointer_drag.h"
#include "ui/widgets/gestures/velocity_tracker.h"

namespace ui {

// Has a say in where a dragged view goes.
class DragObserver {
 public:
  virtual void OnDragStarted(View&) {}
  // The view has just been moved with the pointer, and may be moved again.
  virtual void OnDragged(View& view) = 0;
  virtual void OnDragEnded(View&) {}

 protected:
  ~DragObserver() = default;
};

// Moves a view with the pointer.
class DragMover : public PointerDrag {
 public:
  explicit DragMover(View& view) : PointerDrag(view) {}

  void Press();
  // The pointer's speed at the release: zero for a short or brief drag, or without a press.
  Velocity Release();

  // Places the view, as far as the bounds allow.
  void MoveTo(gfx::Point position);

  // While on, the view moves against the pointer vertically, and the faster the taller it is: the
  // pointer holds the thumb of its scroll bar.
  void SetScaledVerticalDrag(bool scaled) { scaled_vertical_drag_ = scaled; }
  // The observer must stay alive until it is replaced; null for none.
  void SetObserver(DragObserver* observer) { observer_ = observer; }

 private:
  void Follow() override;

  gfx::Point screen_position_at_press_;
  VelocityTracker tracker_;
  DragObserver* observer_ = nullptr;
  bool scaled_vertical_drag_ = false;
};

}  // namespace ui
