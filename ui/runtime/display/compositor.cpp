#include "ui/runtime/display/compositor.h"

#include "gfx/box_blur.h"
#include "ui/runtime/display/surface.h"

namespace ui {

Compositor::Compositor(gfx::Surface& target, gfx::Point origin, const gfx::Rect& screen_bounds)
    : target_(target), canvas_(target), origin_(origin), screen_bounds_(screen_bounds) {}

void Compositor::Compose(CWidget& root, gfx::Surface& screen, const gfx::Rect& area) {
  Compositor compositor(screen, {}, screen.Bounds());
  compositor.canvas_.ClipRect(area);
  CoverPath cover;
  if (!compositor.FindCover(root, area, cover)) compositor.canvas_.FillAll(gfx::kBlack);
  compositor.DrawTree(root, gfx::kOpaque, cover);
}

// A view without a pixel on the screen takes its whole subtree with it.
bool Compositor::IsComposed(const CWidget& view) const {
  return view.visible_ && view.GetBounds().Overlaps(screen_bounds_);
}

// A cover that reaches beyond its parent is not looked for: missing one only costs some drawing.
bool Compositor::FindCover(CWidget& view, const gfx::Rect& area, CoverPath& path) const {
  if (!view.visible_ || !view.GetBounds().Contains(area)) return false;
  if (view.alpha_ != gfx::kOpaque || view.rotation_ != 0 || view.snapshot_mode_) return false;

  bool found = false;
  for (CWidget* child = view.last_child_; child && !found; child = child->previous_sibling_) {
    found = FindCover(*child, area, path);
  }
  if (!found && view.surface_ && !view.color_matrix_) {
    const gfx::Bitmap* bitmap = view.surface_->GetBitmap();
    found = bitmap != nullptr && bitmap->IsOpaque();
  }
  if (found) path.push_back(&view);
  return found;
}

// `cover` is empty, or the path from the cover up to this view.
void Compositor::DrawTree(CWidget& view, uint8_t parent_alpha, std::span<CWidget* const> cover) {
  const gfx::Rect bounds = OnTarget(view.GetBounds());
  const bool stays_in_bounds = view.clip_children_ || (!view.first_child_ && view.rotation_ == 0);
  if (stays_in_bounds && canvas_.IsClippedOut(bounds.Grown(1))) return;  // Smoothing adds a pixel.
  if (!IsComposed(view)) return;

  if (view.blur_background_ && cover.empty() && !canvas_.IsClippedOut(bounds)) {
    if (gfx::Bitmap* bitmap = target_.Touch(target_.Bounds())) gfx::BlurSurface(*bitmap);
  }
  const uint8_t alpha = view.alpha_ * parent_alpha / gfx::kOpaque;
  if (alpha == 0) return;

  const bool changes_canvas = view.clip_children_ || view.rotation_ != 0;
  if (changes_canvas) canvas_.Save();
  if (view.clip_children_) canvas_.ClipRect(bounds);
  if (view.rotation_ != 0) {
    const gfx::Point pivot = view.rotation_centre_;
    canvas_.Rotate(view.rotation_, gfx::ToPointF({bounds.left + pivot.x, bounds.top + pivot.y}));
  }
  if (view.snapshot_mode_) {
    DrawSurface(view, &GetSnapshot(view), {.alpha = alpha});
  } else {
    DrawContents(view, alpha, cover);
  }
  if (changes_canvas) canvas_.Restore();
}

void Compositor::DrawContents(CWidget& view, uint8_t alpha, std::span<CWidget* const> cover) {
  CWidget* child = view.GetFirstChild();
  if (cover.size() > 1) {
    // The view's own surface and its earlier children lie under the cover.
    const auto rest = cover.first(cover.size() - 1);
    DrawTree(*rest.back(), alpha, rest);
    child = rest.back()->GetNextSibling();
  } else {
    DrawSurface(view, view.surface_.get(), {alpha, view.color_matrix_.get()});
  }
  for (; child != nullptr; child = child->GetNextSibling()) DrawTree(*child, alpha, {});
}

void Compositor::DrawSurface(const CWidget& view, const CSurface* surface,
                             const gfx::BitmapPaint& paint) {
  if (surface == nullptr || surface->Ink().IsEmpty()) return;
  const gfx::Rect place = OnTarget(surface->Ink().Moved(view.GetScreenX(), view.GetScreenY()));
  canvas_.DrawBitmap(*surface->GetBitmap(), surface->Ink(), place.TopLeft(), paint);
}

const CSurface& Compositor::GetSnapshot(CWidget& view) const {
  if (!view.snapshot_) {
    view.snapshot_ = std::make_unique<CSurface>(view.width_, view.height_);
    Compositor(*view.snapshot_, view.screen_position_, screen_bounds_)
        .DrawContents(view, gfx::kOpaque, {});
  }
  return *view.snapshot_;
}

gfx::Rect Compositor::OnTarget(const gfx::Rect& screen_rect) const {
  return screen_rect.Moved(-origin_.x, -origin_.y);
}

}  // namespace ui
