#include "ui/widgets/containers/container_item.h"

#include "ui/runtime/display/screen.h"

namespace ui {

ContainerItem::ContainerItem(Widget& parent) : SetupItem(parent) { GetView().SetDrawable(false); }

void ContainerItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  // Most containers are large and show nothing of their own: they need no surface.
  Widget& view = GetView();
  if (view.GetSurface()) return;
  view.SetDrawable(view.GetBackgroundColor() != gfx::kTransparent || view.DrawsImage() ||
                   view.HasFillPass() || view.HasFramePass() || view.HasShadowPass());
}

void ContainerItem::LinkHotChild() {
  GetView().SetCurrentChild(CurrentHotView());
  SetCurrentHotView(&GetView());
  PassUp(Notify::HotOn);
}

void ContainerItem::LinkAndMarkHotChild() {
  LinkHotChild();
  GetView().UpdateMarking();
}

void ContainerItem::RestoreSiblingOrder() {
  Widget* parent = GetView().GetParent();
  if (!parent || !parent->GetLayout()) return;
  parent->GetLayout()->ApplyChildOrder(*parent);
  PassUp(Notify::Rearrange);
}

void ContainerItem::FitHost(Widget& host) {
  ResizeView(GetContentView(), GetInnerSize());
  ResizeView(host, GetInnerSize());
}

Stacking ContainerItem::GetStacking(Axis axis) const {
  return {axis, ScaleAlong(axis, layout_parameters_.start_offset),
          ScaleAlong(axis, layout_parameters_.spacing)};
}

gfx::Point ContainerItem::GetLayoutStart() const {
  return {ScaleX(layout_parameters_.start_x), ScaleY(layout_parameters_.start_y)};
}

gfx::Point ContainerItem::GetLayoutGap() const {
  return {ScaleX(layout_parameters_.horizontal_gap), ScaleY(layout_parameters_.vertical_gap)};
}

gfx::Point ContainerItem::GetLocalPointer() const {
  const gfx::Point pointer = GetInputManager().GetPointerPosition();
  return {pointer.x - GetView().GetScreenX(), pointer.y - GetView().GetScreenY()};
}

}  // namespace ui
