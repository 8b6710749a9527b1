#include "ui/runtime/display/window_manager.h"

#include <algorithm>

#include "platform/singleton.h"
#include "ui/runtime/display/compositor.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/surface.h"

namespace ui {
namespace {

// With more separate areas than this, one pass over the whole screen is cheaper.
constexpr size_t kMaxDirtyRects = 40;

}  // namespace

CWindowManager::CWindowManager() = default;

// The tree goes first: its elements' destructors may still ask for repaints.
CWindowManager::~CWindowManager() { root_ = nullptr; }

void CWindowManager::ReleaseRootView() {
  root_ = nullptr;
  screen_ = nullptr;
  dirty_rects_.clear();
}

Status CWindowManager::SetRootView(Ref<CWidget> root) {
  ReleaseRootView();
  screen_ = std::make_unique<CSurface>(root->GetWidth(), root->GetHeight());
  if (screen_->Touch(screen_->Bounds()) == nullptr) return Status::OutOfResources;
  root_ = std::move(root);
  repaint_pending_ = true;
  InvalidateScreen();
  return Status::Success;
}

const gfx::Bitmap* CWindowManager::GetScreenBitmap() const {
  return root_ ? screen_->GetBitmap() : nullptr;
}

void CWindowManager::RequestRepaint(CWidget& view) {
  view.MarkDirty();
  repaint_pending_ = true;
}

void CWindowManager::InvalidateViewRect(const CWidget& view, gfx::Rect area) {
  if (!root_) return;
  area = view.Rotate(area);
  for (const CWidget* above = view.GetParent(); above != nullptr; above = above->GetParent()) {
    area = above->Rotate(area);
    if (above->ClipsChildren()) area = area.Intersected(above->GetBounds());
  }
  AddDirtyRect(area.Intersected(screen_->Bounds()));
}

void CWindowManager::InvalidateScreen() {
  if (root_) dirty_rects_.assign(1, screen_->Bounds());
}

// Rectangles must not overlap, or translucent views would be blended twice where they do.
void CWindowManager::AddDirtyRect(gfx::Rect rect) {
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

bool CWindowManager::Repaint() {
  if (!std::exchange(repaint_pending_, false) || !root_) return false;
  root_->Paint();
  return true;
}

bool CWindowManager::Flush() {
  if (dirty_rects_.empty()) return false;
  const bool was_blurred = std::exchange(screen_is_blurred_, IsBlurShown());
  if (was_blurred || screen_is_blurred_) InvalidateScreen();

  for (const gfx::Rect& rect : dirty_rects_) Compositor::Compose(*root_, *screen_, rect);
  if (!no_blit_) GetScreen().BlitDirtyRects(dirty_rects_, *screen_->GetBitmap());
  dirty_rects_.clear();
  return true;
}

void CWindowManager::AddBlurView(CWidget& view) {
  std::erase_if(blur_views_, [&view](const CWidget* other) { return !other || other == &view; });
  blur_views_.push_back(&view);
}

bool CWindowManager::IsBlurShown() const {
  return std::any_of(blur_views_.begin(), blur_views_.end(), [](const CWidget* view) {
    return view != nullptr && view->BlursBackground() && view->IsShown();
  });
}

CWindowManager& GetWindowManager() { return Singleton<CWindowManager>(); }

}  // namespace ui
