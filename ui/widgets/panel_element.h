#pragma once

#include "gfx/colour.h"
#include "ui/runtime/view/element.h"
#include "ui/widgets/gestures/drag_mover.h"
#include "ui/widgets/gestures/drag_resizer.h"
#include "ui/widgets/gestures/kinetic_scroller.h"

namespace ui {

// The rounded rectangle that an item paints behind its content.
struct Panel {
  gfx::Colour fill = 0x80ffffff;
  gfx::Colour frame = 0xff404040;
  gfx::Colour shadow = gfx::kBlack;
  int corner_radius = 5;
  int inset = 10;  // From the view's edges; the shadow lies in this border.
};

// An element with a panel, a padded content view for its children, and three pointer gestures.
class PanelElement : public Element {
 public:
  explicit PanelElement(View& parent);

  View& content_view() const { return content_; }

  // A press starts the first of these gestures that is on; with none it goes to the parent.
  void SetDragMove(bool on) { drag_move_ = on; }
  void SetDragResize(bool on) { drag_resize_ = on; }
  void SetKineticScroll(bool on) { kinetic_scroll_ = on; }
  bool IsDragMoveOn() const { return drag_move_; }
  bool HasGesture() const { return drag_move_ || drag_resize_ || kinetic_scroll_; }
  DragMover& drag_mover() { return drag_mover_; }
  DragResizer& drag_resizer() { return drag_resizer_; }
  KineticScroller& kinetic_scroller() { return kinetic_scroller_; }

  void Paint(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { FitContentWidth(); }
  void OnHeightChanged() override { FitContentHeight(); }

 protected:
  PanelElement(View& parent, const Panel& panel, gfx::Point padding);

  // The content view takes the item's size less the padding.
  gfx::Point InnerSize() const;
  void FitContentWidth() { content_.SetWidth(InnerSize().x); }
  void FitContentHeight() { content_.SetHeight(InnerSize().y); }

  Panel panel_;
  const gfx::Point padding_;

 private:
  View& content_;
  bool drag_move_ = false;
  bool drag_resize_ = false;
  bool kinetic_scroll_ = false;
  DragMover drag_mover_;
  DragResizer drag_resizer_;
  KineticScroller kinetic_scroller_;
};

}  // namespace ui
