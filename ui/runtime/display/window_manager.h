#pragma once

#include <memory>
#include <vector>

#include "platform/status.h"
#include "ui/runtime/view/view.h"

namespace ui {

// Keeps the screen bitmap and the display in step with the view tree, touching only what changed.
class WindowManager {
 public:
  WindowManager();
  ~WindowManager();

  // Takes over the tree and makes a screen bitmap of the root's size.
  Status SetRootView(Ref<View> root);
  void ReleaseRootView();
  View* root_view() const { return root_.get(); }

  // The view that gets the keys while nothing has the focus: the page on show.
  View* default_key_view() const { return default_key_view_.get(); }
  void SetDefaultKeyView(View* view) { default_key_view_ = view; }

  // The cursor's view, which follows the pointer.
  View* cursor_view() const { return cursor_view_.get(); }
  void SetCursorView(View* view) { cursor_view_ = view; }

  // The composed screen; null without a root view.
  const gfx::Bitmap* ScreenBitmap() const;

  // While set, Flush composes but sends nothing to the display.
  void SetNoBlit(bool no_blit) { no_blit_ = no_blit; }

  void RequestRepaint(View& view);
  // `area` is in screen coordinates, before the rotations and clips of the view and its ancestors.
  void InvalidateViewRect(const View& view, gfx::Rect area);
  // Has everything sent to the display again, after somebody else drew on it.
  void InvalidateScreen();
  // For a view that fills the window of its clipping ancestors and is about to move by `shift`,
  // as a scrolled list does: moves what the screen shows of it, so that only the uncovered edge and
  // what other views draw there is composed again. False when the move must be invalidated as
  // usual instead.
  bool MoveComposedPixels(const View& view, gfx::Point shift);

  // The loop's two drawing steps. Each returns whether it had anything to do. A frame with a change
  // begins with the loop host's step (LoopHostPort::BeforeFrame), whose moves it shows as well.
  bool Repaint();
  bool Flush();
  bool HasPendingWork() const {
    return repaint_pending_ || !dirty_rects_.empty() || !exposed_rects_.empty() ||
           !moved_rects_.empty();
  }

  // While such a view is shown, every flush covers the whole screen.
  void AddBlurView(View& view);

 private:
  void AddDirtyRect(gfx::Rect rect);
  void AddExposedRect(gfx::Rect rect);
  bool IsBlurShown() const;
  std::vector<gfx::Rect> RectsToSend() const;

  Weak<View> default_key_view_;
  Weak<View> cursor_view_;
  std::vector<Weak<View>> blur_views_;
  std::unique_ptr<CountedSurface> screen_;
  std::vector<gfx::Rect> dirty_rects_;  // Disjoint.
  // Inside windows whose pixels were moved: to be composed, and sent with the window.
  std::vector<gfx::Rect> exposed_rects_;
  // Composed already, by moving pixels, but not yet sent.
  std::vector<gfx::Rect> moved_rects_;
  bool repaint_pending_ = false;
  bool screen_is_blurred_ = false;
  bool no_blit_ = false;
  Ref<View> root_;
};

WindowManager& Windows();

inline void RequestRepaint(View& view) { Windows().RequestRepaint(view); }

}  // namespace ui
