#pragma once

#include <span>
#include <vector>

#include "gfx/canvas.h"
#include "ui/runtime/view/view.h"

namespace ui {

// Puts the cached surfaces of a view tree together on one surface.
class Compositor {
 public:
  // Rebuilds these areas of the screen. Nothing is drawn that an opaque view would hide.
  static void Compose(View& root, gfx::Surface& screen, std::span<const gfx::Rect> areas);

  // For `moving`, a view that fills `window` and is about to move as a whole: adds to `fixed` the
  // parts of the window where other views show pixels that would be wrong if the window's pixels
  // moved with it. Views of one colour across the window move with it unchanged. False when the
  // move cannot be shown by moving pixels.
  static bool FindFixedInk(View& root, const View& moving, const gfx::Rect& window,
                           const gfx::Rect& screen_bounds, std::vector<gfx::Rect>& fixed);

 private:
  // The topmost view that fills the area with opaque pixels, followed by its ancestors.
  using CoverPath = std::vector<View*>;

  // What FindFixedInk looks for.
  struct FixedInkSearch {
    const View& moving;
    gfx::Rect window;
    gfx::Rect screen_bounds;
    std::vector<gfx::Rect>& fixed;
  };

  // `origin` is the screen position of the target's top left corner.
  Compositor(gfx::Surface& target, gfx::Point origin, const gfx::Rect& screen_bounds,
             bool extents_measured);

  bool IsComposed(const View& view) const;
  static gfx::Rect MeasureExtent(View& view);
  static bool FindCover(View& view, const gfx::Rect& area, CoverPath& path);
  static bool MovesWith(const View& view, const View& moving);
  static void CollectFixedInk(const View& view, gfx::Rect clip, std::span<View* const> cover,
                              FixedInkSearch& search);
  static void CollectFixedSurfaceInk(const View& view, const gfx::Rect& clip,
                                     FixedInkSearch& search);
  void DrawTree(View& view, uint8_t parent_alpha, std::span<View* const> cover);
  void DrawContents(View& view, uint8_t alpha, std::span<View* const> cover);
  void DrawSurface(const View& view, const CountedSurface* surface, const gfx::BitmapPaint& paint);
  const CountedSurface& SnapshotOf(View& view) const;
  gfx::Rect OnTarget(const gfx::Rect& screen_rect) const;

  gfx::Surface& target_;
  gfx::Canvas canvas_;
  gfx::Point origin_;
  gfx::Rect screen_bounds_;
  bool extents_measured_;  // Each view's composed extent is that of this flush.
};

}  // namespace ui
