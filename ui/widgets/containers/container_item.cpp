#include "ui/widgets/containers/container_item.h"

#include "ui/runtime/display/screen.h"

namespace ui {

CContainerItem::CContainerItem(CWidget& parent) : CSetupItem(parent) {
  GetView().SetDrawable(false);
}

void CContainerItem::ApplyAttributes(AttributeList attributes) {
  CSetupItem::ApplyAttributes(attributes);
  // Most containers are large and show nothing of their own: they need no surface.
  CWidget& view = GetView();
  if (view.GetSurface()) return;
  view.SetDrawable(view.GetBackgroundColor() != gfx::kTransparent || view.DrawsImage() ||
                   view.HasFillPass() || view.HasFramePass() || view.HasShadowPass());
}

void CContainerItem::LinkHotChild() {
  GetView().SetCurrentChild(CurrentHotView());
  SetCurrentHotView(&GetView());
  PassUp(Notify::HotOn);
}

void CContainerItem::LinkAndMarkHotChild() {
  LinkHotChild();
  GetView().UpdateMarking();
}

void CContainerItem::RestoreSiblingOrder() {
  CWidget* parent = GetView().GetParent();
  if (!parent || !parent->GetLayout()) return;
  parent->GetLayout()->ApplyChildOrder(*parent);
  PassUp(Notify::Rearrange);
}

void CContainerItem::FitHost(CWidget& host) {
  ResizeView(GetContentView(), GetInnerSize());
  ResizeView(host, GetInnerSize());
}

Stacking CContainerItem::GetStacking(Axis axis) const {
  return {axis, ScaleAlong(axis, layout_parameters_.start_offset),
          ScaleAlong(axis, layout_parameters_.spacing)};
}

gfx::Point CContainerItem::GetLayoutStart() const {
  return {ScaleX(layout_parameters_.start_x), ScaleY(layout_parameters_.start_y)};
}

gfx::Point CContainerItem::GetLayoutGap() const {
  return {ScaleX(layout_parameters_.horizontal_gap), ScaleY(layout_parameters_.vertical_gap)};
}

gfx::Point CContainerItem::GetLocalPointer() const {
  const gfx::Point pointer = GetInputManager().GetPointerPosition();
  return {pointer.x - GetView().GetScreenX(), pointer.y - GetView().GetScreenY()};
}

}  // namespace ui
