#include "ui/runtime/display/compositor.h"

#include "gfx/box_blur.h"
#include "ui/runtime/display/surface.h"

namespace ui {

Compositor::Compositor(gfx::Surface& target, gfx::Point origin, const gfx::Rect& screen_bounds,
                       bool extents_measured)
    : target_(target),
      canvas_(target),
      origin_(origin),
      screen_bounds_(screen_bounds),
      extents_measured_(extents_measured) {}

void Compositor::Compose(View& root, gfx::Surface& screen, std::span<const gfx::Rect> areas) {
  // For one area the walk costs no more than measuring.
  const bool measure = areas.size() > 1;
  if (measure) MeasureExtent(root);
  for (const gfx::Rect& area : areas) {
    Compositor compositor(screen, {}, screen.Bounds(), measure);
    compositor.canvas_.ClipRect(area);
    CoverPath cover;
    if (!compositor.FindCover(root, area, cover)) compositor.canvas_.FillAll(gfx::kBlack);
    compositor.DrawTree(root, gfx::kOpaque, cover);
  }
}

// Where each subtree draws, so that the walk for each area leaves out those that draw nothing in
// it. Returns the extent as the parent sees it, after the view's rotation.
gfx::Rect Compositor::MeasureExtent(View& view) {
  if (!view.visible_) return view.composed_extent_ = {};
  gfx::Rect extent = view.bounds().Grown(view.looks().shadow_size());
  const bool clipped = view.looks().ClipsChildren() && view.looks().rotation() == 0;
  for (View* child = view.first_child_.get(); child; child = child->next_sibling_.get()) {
    const gfx::Rect child_extent = MeasureExtent(*child);
    if (!clipped) extent = extent.Joined(child_extent);
  }
  return view.composed_extent_ = view.Rotate(extent);
}

// A view without a pixel on the screen takes its whole subtree with it.
bool Compositor::IsComposed(const View& view) const {
  return view.visible_ && view.bounds().Overlaps(screen_bounds_);
}

// A cover that reaches beyond its parent is not looked for: missing one only costs some drawing.
bool Compositor::FindCover(View& view, const gfx::Rect& area, CoverPath& path) {
  if (!view.visible_ || !view.bounds().Contains(area)) return false;
  if (view.looks().alpha() != gfx::kOpaque || view.looks().rotation() != 0 ||
      view.looks().IsSnapshotMode())
    return false;

  bool found = false;
  for (View* child = view.last_child_; child && !found; child = child->previous_sibling_) {
    found = FindCover(*child, area, path);
  }
  if (!found && view.surface_ && !view.looks().colour_matrix()) {
    const gfx::Bitmap* bitmap = view.surface_->bitmap();
    found = bitmap != nullptr && bitmap->IsOpaque();
  }
  if (found) path.push_back(&view);
  return found;
}

// `cover` is empty, or the path from the cover up to this view.
void Compositor::DrawTree(View& view, uint8_t parent_alpha, std::span<View* const> cover) {
  if (!IsComposed(view)) return;
  const gfx::Rect bounds = OnTarget(view.bounds());
  // Unmeasured, only a subtree that stays in its bounds is known to draw nowhere else.
  const bool stays_in_bounds =
      view.looks().ClipsChildren() || (!view.first_child_ && view.looks().rotation() == 0);
  const gfx::Rect reach = extents_measured_ ? OnTarget(view.composed_extent_)
                          : stays_in_bounds ? bounds
                                            : gfx::Rect{};
  // Smoothing may spread the pixels of a rotated view by one more.
  if (!reach.IsEmpty() && canvas_.IsClippedOut(reach.Grown(1))) return;

  if (view.looks().BlursBackground() && cover.empty() && !canvas_.IsClippedOut(bounds)) {
    if (gfx::Bitmap* bitmap = target_.Touch(target_.Bounds())) gfx::BlurSurface(*bitmap);
  }
  const uint8_t alpha = view.looks().alpha() * parent_alpha / gfx::kOpaque;
  if (alpha == 0) return;

  const bool changes_canvas = view.looks().ClipsChildren() || view.looks().rotation() != 0;
  if (changes_canvas) canvas_.Save();
  if (view.looks().ClipsChildren()) canvas_.ClipRect(bounds);
  if (view.looks().rotation() != 0) {
    const gfx::Point pivot = view.looks().rotation_centre();
    canvas_.Rotate(view.looks().rotation(),
                   gfx::ToPointF({bounds.left + pivot.x, bounds.top + pivot.y}));
  }
  if (view.looks().IsSnapshotMode()) {
    DrawSurface(view, &SnapshotOf(view), {.alpha = alpha});
  } else {
    DrawContents(view, alpha, cover);
  }
  if (changes_canvas) canvas_.Restore();
}

void Compositor::DrawContents(View& view, uint8_t alpha, std::span<View* const> cover) {
  View* child = view.first_child();
  if (cover.size() > 1) {
    // The view's own surface and its earlier children lie under the cover.
    const auto rest = cover.first(cover.size() - 1);
    DrawTree(*rest.back(), alpha, rest);
    child = rest.back()->next_sibling();
  } else {
    DrawSurface(view, view.surface_.get(), {alpha, view.looks().colour_matrix()});
  }
  for (; child != nullptr; child = child->next_sibling()) DrawTree(*child, alpha, {});
}

void Compositor::DrawSurface(const View& view, const CountedSurface* surface,
                             const gfx::BitmapPaint& paint) {
  if (surface == nullptr || surface->Ink().IsEmpty()) return;
  const gfx::Rect place =
      OnTarget(surface->Ink().Moved(view.placement().screen_x(), view.placement().screen_y()));
  canvas_.DrawBitmap(*surface->bitmap(), surface->Ink(), place.TopLeft(), paint);
}

const CountedSurface& Compositor::SnapshotOf(View& view) const {
  if (!view.snapshot_) {
    view.snapshot_ = std::make_unique<CountedSurface>(view.width(), view.height());
    Compositor(*view.snapshot_, view.placement().screen_position(), screen_bounds_,
               extents_measured_)
        .DrawContents(view, gfx::kOpaque, {});
  }
  return *view.snapshot_;
}

bool Compositor::FindFixedInk(View& root, const View& moving, const gfx::Rect& window,
                              const gfx::Rect& screen_bounds, std::vector<gfx::Rect>& fixed) {
  for (const View* view = &moving; view != nullptr; view = view->parent_) {
    if (view->looks().rotation() != 0 || view->looks().IsSnapshotMode()) return false;
  }
  if (!MovesWith(moving, moving)) return false;
  CoverPath cover;
  FindCover(root, window, cover);
  FixedInkSearch search{moving, window, screen_bounds, fixed};
  CollectFixedInk(root, screen_bounds, cover, search);
  return true;
}

// Whether all below `view` moves with `moving`: a view placed from one outside stays where it is.
bool Compositor::MovesWith(const View& view, const View& moving) {
  for (const View* child = view.first_child_.get(); child != nullptr;
       child = child->next_sibling_.get()) {
    const View* origin = child->origin_view_.get();
    if (origin != nullptr && origin != &view && !origin->IsWithin(&moving)) return false;
    if (!MovesWith(*child, moving)) return false;
  }
  return true;
}

// Walks the tree in the order of DrawTree, past the moving subtree.
void Compositor::CollectFixedInk(const View& view, gfx::Rect clip, std::span<View* const> cover,
                                 FixedInkSearch& search) {
  if (&view == &search.moving || !view.visible_) return;
  if (!view.bounds().Overlaps(search.screen_bounds)) return;
  if (view.looks().ClipsChildren()) clip = clip.Intersected(view.bounds());
  if (!clip.Overlaps(search.window)) return;
  if (view.looks().rotation() != 0 || view.looks().IsSnapshotMode()) {
    // Such a subtree is not looked into: all of it counts.
    const gfx::Rect extent = view.Rotate(view.SubtreeExtent()).Intersected(clip);
    search.fixed.push_back(extent.Intersected(search.window));
    return;
  }

  const View* child = view.first_child_.get();
  if (cover.size() > 1) {
    const auto rest = cover.first(cover.size() - 1);
    CollectFixedInk(*rest.back(), clip, rest, search);
    child = rest.back()->next_sibling_.get();
  } else {
    CollectFixedSurfaceInk(view, clip, search);
  }
  for (; child != nullptr; child = child->next_sibling_.get()) {
    CollectFixedInk(*child, clip, {}, search);
  }
}

void Compositor::CollectFixedSurfaceInk(const View& view, const gfx::Rect& clip,
                                        FixedInkSearch& search) {
  const CountedSurface* surface = view.surface_.get();
  if (surface == nullptr || surface->Ink().IsEmpty()) return;
  const gfx::Point place{view.placement().screen_x(), view.placement().screen_y()};
  const gfx::Rect ink = surface->Ink().Moved(place.x, place.y).Intersected(clip);
  const gfx::Rect shown = ink.Intersected(search.window);
  if (shown.IsEmpty()) return;
  if (ink.Contains(search.window) &&
      surface->IsUniformIn(search.window.Moved(-place.x, -place.y))) {
    return;
  }
  search.fixed.push_back(shown);
}

gfx::Rect Compositor::OnTarget(const gfx::Rect& screen_rect) const {
  return screen_rect.Moved(-origin_.x, -origin_.y);
}

}  // namespace ui
