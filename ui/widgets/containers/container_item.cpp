#include "ui/widgets/containers/container_item.h"

#include "ui/runtime/display/screen.h"

namespace ui {

ContainerItem::ContainerItem(View& parent) : SetupItem(parent) {
  view().looks().SetDrawable(false);
}

void ContainerItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  // Most containers are large and show nothing of their own: they need no surface.
  View& view = this->view();
  if (view.surface()) return;
  view.looks().SetDrawable(view.looks().background_colour() != gfx::kTransparent ||
                           view.looks().DrawsImage() || view.looks().HasFillPass() ||
                           view.looks().HasFramePass() || view.looks().HasShadowPass());
}

void ContainerItem::LinkHotChild() {
  view().focus().SetCurrentChild(CurrentHotView());
  SetCurrentHotView(&view());
  PassUp(Notify::HotOn);
}

void ContainerItem::LinkAndMarkHotChild() {
  LinkHotChild();
  view().UpdateMarking();
}

void ContainerItem::RestoreSiblingOrder() {
  View* parent = view().parent();
  if (!parent || !parent->layout()) return;
  parent->layout()->ApplyChildOrder(*parent);
  PassUp(Notify::Rearrange);
}

void ContainerItem::FitHost(View& host) {
  ResizeView(content_view(), InnerSize());
  ResizeView(host, InnerSize());
}

Stacking ContainerItem::StackingAlong(Axis axis) const {
  return {axis, ScaleAlong(axis, layout_parameters().start_offset),
          ScaleAlong(axis, layout_parameters().spacing)};
}

gfx::Point ContainerItem::LayoutStart() const {
  return {ScaleX(layout_parameters().start_x), ScaleY(layout_parameters().start_y)};
}

gfx::Point ContainerItem::LayoutGap() const {
  return {ScaleX(layout_parameters().horizontal_gap), ScaleY(layout_parameters().vertical_gap)};
}

gfx::Point ContainerItem::LocalPointer() const {
  const gfx::Point pointer = Inputs().pointer_position();
  return {pointer.x - view().placement().screen_x(), pointer.y - view().placement().screen_y()};
}

}  // namespace ui
