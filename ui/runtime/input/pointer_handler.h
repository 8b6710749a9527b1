#pragma once

#include <optional>

#include "platform/scope_guard.h"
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

  // While a click is being handed to the view that was clicked. An item that, chosen by Enter,
  // sends the focus on to what comes next leaves it where the click put it instead: a click gives
  // the keys to what was clicked.
  bool IsClicking() const { return clicking_; }
  // What happens while the answer lives is no part of a click, as in a modal loop that a click's
  // handler runs: an Enter there is an Enter.
  ScopedValue<bool> PauseClick() { return {clicking_, false}; }

 private:
  bool IsListening() const { return root_.get() != nullptr; }
  Ref<View> HitTest(gfx::Point point) const;

  Weak<View> root_;
  // Both forget a view that dies, so a page torn down under a press needs no telling.
  Weak<View> pressed_;
  Weak<View> hovered_;
  std::optional<gfx::Point> press_point_;  // Until the pointer moves.
  bool clicking_ = false;
};

PointerHandler& Pointer();

}  // namespace ui
