#pragma once

#include <optional>

#include "ui/runtime/view/view.h"

namespace ui {

// Turns the pointer's moves and button changes into the events of the views under it.
class PointerHandler {
 public:
  void SetRootView(View* root) { root_ = root; }

  void OnMove(gfx::Point point);
  void OnLeftPress(gfx::Point point);
  void OnLeftRelease(gfx::Point point);
  void OnRightPress(gfx::Point point);
  void OnRightRelease();
  void OnThirdButton(gfx::Point point);

  // The pressed view gets its release, at the screen's origin, and no click.
  void CancelPress();

 private:
  bool IsListening() const { return root_.get() != nullptr; }
  Ref<View> HitTest(gfx::Point point) const;

  Weak<View> root_;
  // Both forget a view that dies, so a page torn down under a press needs no telling.
  Weak<View> pressed_;
  Weak<View> hovered_;
  std::optional<gfx::Point> press_point_;  // Until the pointer moves.
};

PointerHandler& Pointer();

}  // namespace ui
