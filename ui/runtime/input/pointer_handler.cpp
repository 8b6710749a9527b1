#include "ui/runtime/input/pointer_handler.h"

#include "platform/singleton.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {
namespace {

// How far from the press a release still clicks.
constexpr int kClickReach = 20;

// In the coordinates of `view`, or of the screen without one.
PointerEvent EventAt(gfx::Point point, const View* view, const Ref<View>& hit) {
  const gfx::Point origin = view ? view->bounds().TopLeft() : gfx::Point{};
  return {point.x - origin.x, point.y - origin.y, hit.get()};
}

bool StandsAside(const View& view) {
  for (const View* above = &view; above != nullptr; above = above->parent()) {
    if (above->focus().StandsAside()) return true;
  }
  return false;
}

}  // namespace

Ref<View> PointerHandler::HitTest(gfx::Point point) const {
  return IsListening() ? root_->HitTest(point) : nullptr;
}

void PointerHandler::OnMove(gfx::Point point) {
  if (!IsListening()) return;
  const Ref<View> hit = HitTest(point);
  press_point_.reset();
  // A view that vanished under the pointer could not put the cursor back.
  if (!hovered_) ActiveDesktop().cursor().SetShape(CursorShape::Arrow);
  if (hovered_ && hovered_ != hit.get()) {
    View* left = std::exchange(hovered_, nullptr);
    left->OnPointerLeave(EventAt(point, left, hit));
  }
  if (pressed_) return pressed_->OnPointerDrag(EventAt(point, pressed_, hit));
  if (!hit) return;
  hovered_ = hit;
  hit->OnPointerOver(EventAt(point, hit.get(), hit));
}

void PointerHandler::OnLeftPress(gfx::Point point) {
  const Ref<View> hit = HitTest(point);
  if (!hit) return;
  pressed_ = hit;
  press_point_ = point;
  hit->OnPointerDown(EventAt(point, hit.get(), hit));
}

void PointerHandler::OnLeftRelease(gfx::Point point) {
  if (!IsListening()) return;
  const std::optional<gfx::Point> press = std::exchange(press_point_, std::nullopt);
  // Weak, because each handler below may rebuild the page, and a view that left it gets no more.
  const Weak<View> pressed = std::exchange(pressed_, nullptr);
  if (!pressed) return;

  const Ref<View> hit = HitTest(point);
  const PointerEvent event = EventAt(point, pressed, hit);
  View* focused = FocusOrder().focused_view();
  // A box or a picker that a press on the keyboard closed would drop what the user set in it.
  const bool leaves_focus = focused != nullptr && focused != pressed && !StandsAside(*pressed);
  const auto is_on_page = [&] { return pressed && pressed->IsWithin(root_); };

  if (leaves_focus) focused->OnClickedAway(EventAt(point, hit.get(), hit));
  if (is_on_page()) pressed->OnPointerUp(event);
  if (!press || !gfx::Rect::FromSize(press->x, press->y, 1, 1).Grown(kClickReach).Contains(point)) {
    return;
  }
  // A click on a part of an item, such as a row of a list, focuses the item, so that the keys go
  // where the click went.
  View* item = FocusOrder().ItemHolding(pressed);
  const bool moves_focus = focused != nullptr && item != FocusOrder().focused_view();
  if (item != nullptr && moves_focus && is_on_page()) SetFocus(item);
  if (!is_on_page()) return;
  pressed->OnClick(event);
}

// No view reacts to the right button, but while it is held, moves are drags.
void PointerHandler::OnRightPress(gfx::Point point) {
  if (IsListening()) pressed_ = HitTest(point);
}

void PointerHandler::OnRightRelease() { pressed_ = nullptr; }

void PointerHandler::OnThirdButton(gfx::Point point) {
  if (const Ref<View> hit = HitTest(point)) hit->OnThirdButton(EventAt(point, hit.get(), hit));
}

void PointerHandler::CancelPress() {
  press_point_.reset();
  OnLeftRelease({});
}

PointerHandler& Pointer() { return Singleton<PointerHandler>(); }

}  // namespace ui
