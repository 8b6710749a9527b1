#include "ui/widgets/panel_element.h"

#include "gfx/canvas.h"

namespace ui {
namespace {

constexpr gfx::Point kDefaultPadding{30, 30};
constexpr int kShadowClearance = 2;  // Between the blur's radius and the view's edge.

}  // namespace

PanelElement::PanelElement(View& parent) : PanelElement(parent, Panel{}, kDefaultPadding) {
  parent.NotifyChildAdded(view());
}

PanelElement::PanelElement(View& parent, const Panel& panel, gfx::Point padding)
    : Element(parent),
      panel_(panel),
      padding_(padding),
      content_(view().CreateChild()),
      drag_mover_(view()),
      drag_resizer_(view()),
      kinetic_scroller_(view()) {
  view().looks().SetDrawable(true);
  content_.SetPosition(padding.x, padding.y);
  content_.looks().SetClipChildren(true);
}

void PanelElement::Paint(gfx::Canvas& canvas) {
  const View& view = this->view();
  const gfx::Rect area = gfx::Rect{0, 0, view.width(), view.height()}.Grown(-panel_.inset);
  if (area.IsEmpty()) return;

  if (view.looks().HasShadowPass()) {
    canvas.FillRoundRect(area, panel_.corner_radius, panel_.shadow,
                         {panel_.inset - kShadowClearance, gfx::BlurStyle::Outer});
  }
  if (view.looks().HasFramePass()) canvas.StrokeRoundRect(area, panel_.corner_radius, panel_.frame);
  if (view.looks().HasFillPass()) {
    // The outline lies inside the area, where an opaque fill would bury it.
    const int frame_width = view.looks().HasFramePass() && gfx::AlphaOf(panel_.frame) != 0 ? 1 : 0;
    canvas.FillRoundRect(area.Grown(-frame_width), std::max(panel_.corner_radius - frame_width, 0),
                         panel_.fill);
  }
}

void PanelElement::OnPointerDown(const PointerEvent& event) {
  if (drag_move_) {
    view().Raise();
    drag_mover_.Press();
  } else if (drag_resize_) {
    drag_resizer_.Press();
  } else if (kinetic_scroll_) {
    kinetic_scroller_.Press();
  } else {
    Element::OnPointerDown(event);
  }
}

void PanelElement::OnPointerUp(const PointerEvent& event) {
  if (drag_move_) {
    drag_mover_.Release();
    Element::OnPointerUp(event);  // The container takes the drop.
  } else if (drag_resize_) {
    drag_resizer_.Release();
  } else if (kinetic_scroll_) {
    kinetic_scroller_.Release();
  } else {
    Element::OnPointerUp(event);
  }
}

// A view that fits its children must end where its content ends, or each would keep resizing the
// other.
gfx::Point PanelElement::InnerSize() const {
  const View& view = this->view();
  const bool fits_both = view.fitting().FitsToChildren();
  return {
      view.width() - (fits_both || view.fitting().FitsWidth() ? content_.x() : 2 * padding_.x),
      view.height() - (fits_both || view.fitting().FitsHeight() ? content_.y() : 2 * padding_.y)};
}

}  // namespace ui
