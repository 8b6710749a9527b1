#pragma once

#include "ui/widgets/containers/container_item.h"
#include "ui/widgets/containers/scroll_viewport.h"

namespace ui {

// Base of the containers whose children stand on one strip that scrolls in a viewport, and which
// keep the focused child in sight.
class ScrollingContainer : public ContainerItem {
 public:
  // The strip.
  View* ChildHost() override { return &strip_; }
  ScrollViewport& viewport() const { return viewport_; }

  // Both take effect at once. A positive distance goes towards the start.
  void ScrollBy(int distance);
  void ResetScroll();

  void OnWidthChanged() override { FitViewport(); }
  void OnHeightChanged() override { FitViewport(); }

 protected:
  ScrollingContainer(View& parent, DragAxes drag_axes, Axis axis);

  void FitViewport();
  int ScrollMargin() const { return ScaleAlong(axis_, layout_parameters().spacing); }
  void StopScrolling();

  // Starts to scroll `child` to that end of the viewport.
  void ScrollTo(const View& child, Anchor anchor);
  // What must be scrolled, and to which end, for `view` to be in sight: the whole child that holds
  // it, where that fits. Nothing when it is in sight already or not on the strip.
  struct Scroll {
    const View& view;
    Anchor anchor;
  };
  std::optional<Scroll> PlanReveal(View* view) const;
  // Focuses `view` and starts to scroll it into sight; false when it is null.
  bool FocusAndReveal(View* view);
  // Home and End: the first or last item of the whole screen.
  bool FocusOutermostItem(ActionKind action);

  ScrollViewport& viewport_;
  View& strip_;
  Axis axis_;
  // How far the viewport reaches beyond the item's side.
  int cross_axis_extra_ = 0;
};

}  // namespace ui
