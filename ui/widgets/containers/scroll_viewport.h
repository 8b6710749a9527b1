#pragma once

#include "ui/runtime/view/element.h"
#include "ui/widgets/gestures/kinetic_scroller.h"

namespace ui {

// A window on a larger content view, which the user drags and flings. A vertical viewport also
// shows a scroll thumb that can be dragged.
class ScrollViewport : public Element {
 public:
  ScrollViewport(View& parent, DragAxes axes);

  // The scrolled view. Its owner sizes it, fills it and may move it.
  View& content() const { return content_; }
  void StopFling() { scroller_.StopFling(); }
  // Children of the content that an edge cuts are not drawn. They keep their place, can take the
  // focus and are drawn again once they are wholly in sight.
  void SetWholeRowsOnly(bool whole);
  // In the viewport's coordinates; empty when there is none.
  gfx::Rect Thumb() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { UpdateOffsets(); }
  void OnHeightChanged() override { UpdateOffsets(); }
  void HandleNotify(Notify code) override;

 private:
  void UpdateOffsets();
  void UpdateThumb();
  void UpdateCutRows();

  const bool has_thumb_;
  // A view of its own, so that scrolling repaints nothing.
  View& thumb_;
  View& content_;
  KineticScroller scroller_;
  gfx::Point lowest_position_;
  bool whole_rows_only_ = false;
};

}  // namespace ui
