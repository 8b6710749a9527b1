#pragma once

#include <memory>
#include <vector>

#include "platform/status.h"
#include "ui/runtime/view/widget.h"

namespace ui {

// Keeps the screen bitmap and the display in step with the view tree, touching only what changed.
class CWindowManager {
 public:
  CWindowManager();
  ~CWindowManager();

  // Takes over the tree and makes a screen bitmap of the root's size.
  Status SetRootView(Ref<CWidget> root);
  void ReleaseRootView();
  CWidget* GetRootView() const { return root_.get(); }

  // The view that gets the keys while nothing has the focus: the page on show.
  CWidget* GetDefaultKeyView() const { return default_key_view_.get(); }
  void SetDefaultKeyView(CWidget* view) { default_key_view_ = view; }

  // The cursor's view, which follows the pointer.
  CWidget* GetCursorView() const { return cursor_view_.get(); }
  void SetCursorView(CWidget* view) { cursor_view_ = view; }

  // The composed screen; null without a root view.
  const gfx::Bitmap* GetScreenBitmap() const;

  // While set, Flush composes but sends nothing to the display.
  void SetNoBlit(bool no_blit) { no_blit_ = no_blit; }

  void RequestRepaint(CWidget& view);
  // `area` is in screen coordinates, before the rotations and clips of the view and its ancestors.
  void InvalidateViewRect(const CWidget& view, gfx::Rect area);
  // Has everything sent to the display again, after somebody else drew on it.
  void InvalidateScreen();

  // The loop's two drawing steps. Each returns whether it had anything to do.
  bool Repaint();
  bool Flush();
  bool HasPendingWork() const { return repaint_pending_ || !dirty_rects_.empty(); }

  // While such a view is shown, every flush covers the whole screen.
  void AddBlurView(CWidget& view);

 private:
  void AddDirtyRect(gfx::Rect rect);
  bool IsBlurShown() const;

  Weak<CWidget> default_key_view_;
  Weak<CWidget> cursor_view_;
  std::vector<Weak<CWidget>> blur_views_;
  std::unique_ptr<CSurface> screen_;
  std::vector<gfx::Rect> dirty_rects_;  // Disjoint.
  bool repaint_pending_ = false;
  bool screen_is_blurred_ = false;
  bool no_blit_ = false;
  Ref<CWidget> root_;
};

CWindowManager& GetWindowManager();

inline void RequestRepaint(CWidget& view) { GetWindowManager().RequestRepaint(view); }

}  // namespace ui
