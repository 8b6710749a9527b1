#pragma once

#include <span>
#include <vector>

#include "gfx/canvas.h"
#include "ui/runtime/view/widget.h"

namespace ui {

// Puts the cached surfaces of a view tree together on one surface.
class Compositor {
 public:
  // Rebuilds `area` of the screen. Nothing is drawn that an opaque view would hide.
  static void Compose(CWidget& root, gfx::Surface& screen, const gfx::Rect& area);

 private:
  // The topmost view that fills the area with opaque pixels, followed by its ancestors.
  using CoverPath = std::vector<CWidget*>;

  // `origin` is the screen position of the target's top left corner.
  Compositor(gfx::Surface& target, gfx::Point origin, const gfx::Rect& screen_bounds);

  bool IsComposed(const CWidget& view) const;
  bool FindCover(CWidget& view, const gfx::Rect& area, CoverPath& path) const;
  void DrawTree(CWidget& view, uint8_t parent_alpha, std::span<CWidget* const> cover);
  void DrawContents(CWidget& view, uint8_t alpha, std::span<CWidget* const> cover);
  void DrawSurface(const CWidget& view, const CSurface* surface, const gfx::BitmapPaint& paint);
  const CSurface& GetSnapshot(CWidget& view) const;
  gfx::Rect OnTarget(const gfx::Rect& screen_rect) const;

  gfx::Surface& target_;
  gfx::Canvas canvas_;
  gfx::Point origin_;
  gfx::Rect screen_bounds_;
};

}  // namespace ui
