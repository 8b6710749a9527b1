#include "ui/widgets/containers/slide_container.h"

#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {
namespace {

constexpr uint32_t kSlideMilliseconds = 700;
constexpr int kCornerSize = 20;

}  // namespace

SlideContainer::SlideContainer(View& parent)
    : ContainerItem(parent),
      stack_(content_view().CreateChild()),
      layout_(AttachLayout<StackLayout>(stack_)),
      slide_(kSlideMilliseconds, EaseInCubic) {
  layout_.stacking.axis = Axis::Horizontal;
  stack_.SetVisible(false);
  slide_.on_progress = [this](double fraction) { OnSlideStep(fraction); };
  slide_.on_ended = [this] { OnSlideEnded(); };
}

void SlideContainer::ApplyAttributes(AttributeList attributes) {
  ContainerItem::ApplyAttributes(attributes);
  if (layout_parameters().orientation) {
    layout_.stacking = StackingAlong(*layout_parameters().orientation);
  }
  style().images.normal.ShowIn(stack_);
  stack_.LayoutChanged();
}

bool SlideContainer::HandleAction(ActionKind action) {
  return (action == ActionKind::Up || action == ActionKind::Down) &&
         FocusIfFound(FindFocusableBeside(view(), *DirectionOf(action)));
}

void SlideContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkHotChild();
  if (code != Notify::Up && code != Notify::Down) return PassUp(code);
  HandleAction(ActionOf(code));
}

void SlideContainer::OnPointerEnter(const PointerEvent&) {
  const gfx::Point pointer = LocalPointer();
  const bool in_corner = pointer.x >= view().width() - kCornerSize && pointer.y <= kCornerSize;
  if (in_corner && !shown_ && !slide_.IsRunning()) Slide(true);
}

void SlideContainer::OnPointerLeave(const PointerEvent&) {
  if (LocalPointer().x < 0 && shown_ && !slide_.IsRunning()) Slide(false);
}

void SlideContainer::Slide(bool in) {
  if (!home_) home_ = PositionOf(view());
  shown_ = in;
  slide_.StartAnimation();
  for (View& item_view : stack_.Children()) AddFocusItem(item_view, in);
}

void SlideContainer::OnSlideStep(double fraction) {
  const gfx::Point away{home_->x + view().width(), home_->y};
  MoveView(view(),
           shown_ ? Interpolate(away, *home_, fraction) : Interpolate(*home_, away, fraction));
  view().SetVisible(true);
  stack_.SetVisible(true);
}

void SlideContainer::OnSlideEnded() {
  MoveView(view(), *home_);
  if (shown_) return;
  view().SetVisible(false);
  stack_.SetVisible(false);
  FocusOrder().EnsureFocus();
}

}  // namespace ui
