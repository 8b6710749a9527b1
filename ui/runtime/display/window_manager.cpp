#include "ui/runtime/display/window_manager.h"

#include <algorithm>

#include "platform/singleton.h"
#include "ui/runtime/display/compositor.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/surface.h"
#include "ui/runtime/loop/loop_host_port.h"

namespace ui {
namespace {

// With more separate areas than this, one pass over the whole screen is cheaper.
constexpr size_t kMaxDirtyRects = 40;

int64_t AreaOf(const gfx::Rect& rect) { return int64_t{rect.Width()} * rect.Height(); }

// `area`, on the screen below the view's parent, as its ancestors rotate and clip it.
gfx::Rect ThroughAncestors(const View& view, gfx::Rect area) {
  for (const View* above = view.parent(); above != nullptr; above = above->parent()) {
    area = above->Rotate(area);
    if (above->looks().ClipsChildren()) area = area.Intersected(above->bounds());
  }
  return area;
}

// The parts of the window that its own pixels, moved by `shift`, leave uncovered: whole rows above
// or below, and the ends of the rows between.
std::vector<gfx::Rect> UncoveredParts(const gfx::Rect& window, gfx::Point shift) {
  const gfx::Rect kept = window.Moved(shift.x, shift.y).Intersected(window);
  std::vector<gfx::Rect> parts{{window.left, window.top, window.right, kept.top},
                               {window.left, kept.bottom, window.right, window.bottom},
                               {window.left, kept.top, kept.left, kept.bottom},
                               {kept.right, kept.top, window.right, kept.bottom}};
  std::erase_if(parts, [](const gfx::Rect& part) { return part.IsEmpty(); });
  return parts;
}

}  // namespace

WindowManager::WindowManager() = default;

// The tree goes first: its elements' destructors may still ask for repaints.
WindowManager::~WindowManager() { root_ = nullptr; }

void WindowManager::ReleaseRootView() {
  root_ = nullptr;
  screen_ = nullptr;
  dirty_rects_.clear();
  exposed_rects_.clear();
  moved_rects_.clear();
}

Status WindowManager::SetRootView(Ref<View> root) {
  ReleaseRootView();
  screen_ = std::make_unique<CountedSurface>(root->width(), root->height());
  if (screen_->Touch(screen_->Bounds()) == nullptr) return Status::OutOfResources;
  root_ = std::move(root);
  repaint_pending_ = true;
  InvalidateScreen();
  return Status::Success;
}

const gfx::Bitmap* WindowManager::ScreenBitmap() const {
  return root_ ? screen_->bitmap() : nullptr;
}

void WindowManager::RequestRepaint(View& view) {
  view.MarkDirty();
  repaint_pending_ = true;
}

void WindowManager::InvalidateViewRect(const View& view, gfx::Rect area) {
  if (!root_) return;
  AddDirtyRect(ThroughAncestors(view, view.Rotate(area)).Intersected(screen_->Bounds()));
}

void WindowManager::InvalidateScreen() {
  if (!root_) return;
  dirty_rects_.assign(1, screen_->Bounds());
  exposed_rects_.clear();
  moved_rects_.clear();
}

// The screen bitmap is right everywhere but in the areas still to be composed, before and after:
// those areas move along, and so do the pixels of views that stay where they are, which are
// composed again in both places.
bool WindowManager::MoveComposedPixels(const View& view, gfx::Point shift) {
  if (!root_ || screen_is_blurred_ || IsBlurShown() || !view.IsShown()) return false;
  // Where the clips of the view's ancestors and the screen meet.
  const gfx::Rect window = ThroughAncestors(view, screen_->Bounds());
  const gfx::Rect bounds = view.bounds();
  if (window.Moved(shift.x, shift.y).Intersected(window).IsEmpty() || !bounds.Contains(window) ||
      !bounds.Moved(shift.x, shift.y).Contains(window)) {
    return false;
  }
  const auto covers_window = [&window](const gfx::Rect& rect) { return rect.Contains(window); };
  if (std::any_of(dirty_rects_.begin(), dirty_rects_.end(), covers_window) ||
      std::any_of(exposed_rects_.begin(), exposed_rects_.end(), covers_window)) {
    return false;
  }

  std::vector<gfx::Rect> fixed;
  if (!Compositor::FindFixedInk(*root_, view, window, screen_->Bounds(), fixed)) return false;
  int64_t fixed_area = 0;
  for (const gfx::Rect& rect : fixed) fixed_area += AreaOf(rect);
  if (2 * fixed_area > AreaOf(window)) return false;  // Composing it all would cost no more.
  gfx::Bitmap* pixels = screen_->Touch(window);
  if (pixels == nullptr) return false;

  pixels->MovePixels(window, shift);
  std::vector<gfx::Rect> moved_along = fixed;
  for (const std::vector<gfx::Rect>* rects : {&dirty_rects_, &exposed_rects_}) {
    for (const gfx::Rect& rect : *rects) moved_along.push_back(rect.Intersected(window));
  }
  for (const gfx::Rect& rect : fixed) AddExposedRect(rect);
  for (const gfx::Rect& rect : moved_along) {
    AddExposedRect(rect.Moved(shift.x, shift.y).Intersected(window));
  }
  for (const gfx::Rect& part : UncoveredParts(window, shift)) AddExposedRect(part);
  if (std::none_of(moved_rects_.begin(), moved_rects_.end(), covers_window)) {
    moved_rects_.push_back(window);
  }
  return true;
}

// Rectangles are kept apart, so that no area is composed twice.
void WindowManager::AddDirtyRect(gfx::Rect rect) {
  if (rect.IsEmpty()) return;
  const auto overlaps = [&rect](const gfx::Rect& other) { return other.Overlaps(rect); };
  for (;;) {
    const auto other = std::find_if(dirty_rects_.begin(), dirty_rects_.end(), overlaps);
    if (other == dirty_rects_.end()) break;
    rect = rect.Joined(*other);
    dirty_rects_.erase(other);
  }
  dirty_rects_.push_back(rect);
  if (dirty_rects_.size() > kMaxDirtyRects) InvalidateScreen();
}

// Kept apart from the dirty rectangles, which would join a thin view that moves along the edge of
// the window (a scroll thumb) with the whole uncovered row. Composing an area twice only costs
// time.
void WindowManager::AddExposedRect(gfx::Rect rect) {
  if (rect.IsEmpty()) return;
  // The two places of a view that stays put mostly overlap, and are composed as one.
  const auto joins_cheaply = [&rect](const gfx::Rect& other) {
    return AreaOf(rect.Joined(other)) <= AreaOf(rect) + AreaOf(other);
  };
  const auto other = std::find_if(exposed_rects_.begin(), exposed_rects_.end(), joins_cheaply);
  if (other != exposed_rects_.end()) {
    rect = rect.Joined(*other);
    exposed_rects_.erase(other);
    return AddExposedRect(rect);
  }
  exposed_rects_.push_back(rect);
  if (exposed_rects_.size() > kMaxDirtyRects) InvalidateScreen();
}

bool WindowManager::Repaint() {
  if (root_ && HasPendingWork()) LoopHost().BeforeFrame();
  if (!std::exchange(repaint_pending_, false) || !root_) return false;
  root_->Paint();
  return true;
}

bool WindowManager::Flush() {
  if (dirty_rects_.empty() && exposed_rects_.empty() && moved_rects_.empty()) return false;
  const bool was_blurred = std::exchange(screen_is_blurred_, IsBlurShown());
  if (was_blurred || screen_is_blurred_) InvalidateScreen();

  std::vector<gfx::Rect> areas = dirty_rects_;
  areas.insert(areas.end(), exposed_rects_.begin(), exposed_rects_.end());
  Compositor::Compose(*root_, *screen_, areas);
  if (!no_blit_) TheGraphicsScreen().BlitDirtyRects(RectsToSend(), *screen_->bitmap());
  dirty_rects_.clear();
  exposed_rects_.clear();
  moved_rects_.clear();
  return true;
}

// Each area once, where one holds another.
std::vector<gfx::Rect> WindowManager::RectsToSend() const {
  const auto inside_any = [](const gfx::Rect& rect, std::span<const gfx::Rect> others) {
    return std::any_of(others.begin(), others.end(),
                       [&rect](const gfx::Rect& other) { return other.Contains(rect); });
  };
  std::vector<gfx::Rect> rects;
  for (const gfx::Rect& rect : moved_rects_) {
    if (!inside_any(rect, dirty_rects_)) rects.push_back(rect);
  }
  const std::vector<gfx::Rect> windows = rects;
  for (const gfx::Rect& rect : dirty_rects_) {
    if (!inside_any(rect, windows)) rects.push_back(rect);
  }
  return rects;
}

void WindowManager::AddBlurView(View& view) {
  std::erase_if(blur_views_, [&view](const View* other) { return !other || other == &view; });
  blur_views_.push_back(&view);
}

bool WindowManager::IsBlurShown() const {
  return std::any_of(blur_views_.begin(), blur_views_.end(), [](const View* view) {
    return view != nullptr && view->looks().BlursBackground() && view->IsShown();
  });
}

WindowManager& Windows() { return Singleton<WindowManager>(); }

}  // namespace ui
