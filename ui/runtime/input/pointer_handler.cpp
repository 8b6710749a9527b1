#include "ui/runtime/input/pointer_handler.h"

#include "platform/singleton.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {
namespace {

// How far from the press a release still clicks.
constexpr int kClickReach = 20;

// In the coordinates of `view`, or of the screen without one.
PointerEvent EventAt(gfx::Point point, const CWidget* view, const Ref<CWidget>& hit) {
  const gfx::Point origin = view ? view->GetBounds().TopLeft() : gfx::Point{};
  return {point.x - origin.x, point.y - origin.y, hit.get()};
}

}  // namespace

Ref<CWidget> CPointerHandler::HitTest(gfx::Point point) const {
  return IsListening() ? root_->HitTest(point) : nullptr;
}

void CPointerHandler::OnMove(gfx::Point point) {
  if (!IsListening()) return;
  const Ref<CWidget> hit = HitTest(point);
  press_point_.reset();
  // A view that vanished under the pointer could not put the cursor back.
  if (!hovered_) GetDesktop().GetCursor().SetShape(CursorShape::Arrow);
  if (hovered_ && hovered_ != hit.get()) {
    CWidget* left = std::exchange(hovered_, nullptr);
    left->OnPointerLeave(EventAt(point, left, hit));
  }
  if (pressed_) return pressed_->OnPointerDrag(EventAt(point, pressed_, hit));
  if (!hit) return;
  hovered_ = hit;
  hit->OnPointerOver(EventAt(point, hit.get(), hit));
}

void CPointerHandler::OnLeftPress(gfx::Point point) {
  const Ref<CWidget> hit = HitTest(point);
  if (!hit) return;
  pressed_ = hit;
  press_point_ = point;
  hit->OnPointerDown(EventAt(point, hit.get(), hit));
}

void CPointerHandler::OnLeftRelease(gfx::Point point) {
  if (!IsListening()) return;
  const std::optional<gfx::Point> press = std::exchange(press_point_, std::nullopt);
  // Weak, because each handler below may rebuild the page, and a view that left it gets no more.
  const Weak<CWidget> pressed = std::exchange(pressed_, nullptr);
  if (!pressed) return;

  const Ref<CWidget> hit = HitTest(point);
  const PointerEvent event = EventAt(point, pressed, hit);
  CWidget* focused = GetFocusDispatcher().GetFocusedView();
  const bool leaves_focus = focused != nullptr && focused != pressed;
  const auto is_on_page = [&] { return pressed && pressed->IsWithin(root_); };

  if (leaves_focus) focused->OnClickedAway(EventAt(point, hit.get(), hit));
  if (is_on_page()) pressed->OnPointerUp(event);
  if (!press || !gfx::Rect::FromSize(press->x, press->y, 1, 1).Grown(kClickReach).Contains(point)) {
    return;
  }
  if (leaves_focus && is_on_page()) SetFocus(pressed);
  if (is_on_page()) pressed->OnClick(event);
}

// No view reacts to the right button, but while it is held, moves are drags.
void CPointerHandler::OnRightPress(gfx::Point point) {
  if (IsListening()) pressed_ = HitTest(point);
}

void CPointerHandler::OnRightRelease() { pressed_ = nullptr; }

void CPointerHandler::OnThirdButton(gfx::Point point) {
  if (const Ref<CWidget> hit = HitTest(point)) hit->OnThirdButton(EventAt(point, hit.get(), hit));
}

void CPointerHandler::CancelPress() {
  press_point_.reset();
  OnLeftRelease({});
}

CPointerHandler& GetPointerHandler() { return Singleton<CPointerHandler>(); }

}  // namespace ui
