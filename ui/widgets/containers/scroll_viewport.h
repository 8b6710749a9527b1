#pragma once

#include "ui/runtime/view/ui_element.h"
#include "ui/widgets/gestures/kinetic_scroller.h"

namespace ui {

// A window on a larger content view, which the user drags and flings. A vertical viewport also
// shows a scroll thumb that can be dragged.
class CScrollViewport : public CUiElement {
 public:
  CScrollViewport(CWidget& parent, DragAxes axes);

  // The scrolled view. Its owner sizes it, fills it and may move it.
  CWidget& GetContent() const { return content_; }
  void StopFling() { scroller_.StopFling(); }
  // In the viewport's coordinates; empty when there is none.
  gfx::Rect GetThumb() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { UpdateOffsets(); }
  void OnHeightChanged() override { UpdateOffsets(); }
  void HandleNotify(Notify code) override;

 private:
  void UpdateOffsets();
  void UpdateThumb();

  const bool has_thumb_;
  // A view of its own, so that scrolling repaints nothing.
  CWidget& thumb_;
  CWidget& content_;
  CKineticScroller scroller_;
  gfx::Point lowest_position_;
};

}  // namespace ui
