#include "ui/widgets/containers/container_item.h"

#include "ui/runtime/display/screen.h"

namespace ui {

ContainerItem::ContainerItem(Widget& parent) : SetupItem(parent) {
  GetView().looks().SetDrawable(false);
}

void ContainerItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  // Most containers are large and show nothing of their own: they need no surface.
  Widget& view = GetView();
  if (view.surface()) return;
  view.looks().SetDrawable(view.looks().background_color() != gfx::kTransparent ||
                           view.looks().DrawsImage() || view.looks().HasFillPass() ||
                           view.looks().HasFramePass() || view.looks().HasShadowPass());
}

void ContainerItem::LinkHotChild() {
  GetView().focus().SetCurrentChild(CurrentHotView());
  SetCurrentHotView(&GetView());
  PassUp(Notify::HotOn);
}

void ContainerItem::LinkAndMarkHotChild() {
  LinkHotChild();
  GetView().UpdateMarking();
}

void ContainerItem::RestoreSiblingOrder() {
  Widget* parent = GetView().parent();
  if (!parent || !parent->layout()) return;
  parent->layout()->ApplyChildOrder(*parent);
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
  return {pointer.x - GetView().placement().screen_x(),
          pointer.y - GetView().placement().screen_y()};
}

}  // namespace ui
