#include "ui/widgets/containers/scrolling_container.h"

#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {

ScrollingContainer::ScrollingContainer(View& parent, DragAxes drag_axes, Axis axis)
    : ContainerItem(parent),
      viewport_(Create<ScrollViewport>(content_view(), drag_axes)),
      strip_(viewport_.content()),
      axis_(axis) {}

void ScrollingContainer::FitViewport() {
  gfx::Point size = InnerSize();
  (axis_ == Axis::Vertical ? size.x : size.y) += cross_axis_extra_;
  ResizeView(content_view(), size);
  ResizeView(viewport_.view(), size);
  if (strip_.fitting().FitsToChildren()) return;
  // Along the axis the strip follows its children.
  ResizeView(strip_, WithCoordinate(axis_, size, Length(axis_, strip_)));
}

void ScrollingContainer::StopScrolling() {
  StopAlignment();
  viewport_.StopFling();
}

void ScrollingContainer::ScrollBy(int distance) {
  StopScrolling();
  MoveView(strip_, WithCoordinate(axis_, PositionOf(strip_), Start(axis_, strip_) + distance));
}

void ScrollingContainer::ResetScroll() {
  StopScrolling();
  strip_.LayoutChanged();
  MoveView(strip_, {});
}

void ScrollingContainer::ScrollTo(const View& child, Anchor anchor) {
  StopScrolling();
  AlignItemToAnchor(strip_, child, content_view(), ScrollMargin(), axis_, anchor);
}

std::optional<ScrollingContainer::Scroll> ScrollingContainer::PlanReveal(View* view) const {
  const View* child = ChildHolding(strip_, view);
  if (!child) return std::nullopt;
  const View& window = content_view();
  const View& target = Length(axis_, *child) <= Length(axis_, window) ? *child : *view;
  if (ScreenStart(axis_, target) < ScreenStart(axis_, window)) return Scroll{target, Anchor::Start};
  if (ScreenEnd(axis_, target) > ScreenEnd(axis_, window)) return Scroll{target, Anchor::End};
  return std::nullopt;
}

bool ScrollingContainer::FocusAndReveal(View* view) {
  if (const std::optional<Scroll> scroll = PlanReveal(view)) {
    ScrollTo(scroll->view, scroll->anchor);
  } else if (view) {
    StopScrolling();  // A scroll that is still under way could carry it out of sight.
  }
  return FocusIfFound(view);
}

bool ScrollingContainer::FocusOutermostItem(ActionKind action) {
  const bool home = action == ActionKind::Home;
  View* item_view =
      FocusOrder().MoveFocus(home ? FocusMove::FirstFocusable : FocusMove::LastFocusable);
  if (!home || !item_view) return FocusAndReveal(item_view);

  const View* first = strip_.first_child();
  if (first && ScreenStart(axis_, *first) < ScreenStart(axis_, content_view())) {
    ScrollTo(*first, Anchor::Start);
  }
  return FocusIfFound(item_view);
}

}  // namespace ui
