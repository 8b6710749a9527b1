/*
 * Draws a check mark in image_, with overlay_ on top for the highlight of a mark that is both on
 * and hot. Activate reports, and on_ changes through SetOn alone.
 */
#include "ui/widgets/controls/toggle_item.h"

namespace ui {

void ToggleItem::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  UpdateAppearance();
}

void ToggleItem::ApplyAttributes(AttributeList attributes) {
  LayeredItem::ApplyAttributes(attributes);
  if (style().backgrounds.normal != gfx::kTransparent)
    image_.looks().SetBackgroundColour(style().backgrounds.normal);
}

void ToggleItem::Activate() {
  // The owner may remove the item during the report, and UpdateAppearance still needs it
  // afterwards.
  const KeepAlive keep_alive(view());
  Report({ChangeKind::Select});
  UpdateAppearance();
}

void ToggleItem::OnClick(const PointerEvent&) {
  if (IsEnabled()) Activate();
}

void ToggleItem::UpdateAppearance() {
  LayeredItem::UpdateAppearance();
  // The style's slots are not used by their state names: hover holds the picture for on, and hot
  // serves as the highlight.
  const ImageSource& off_image = style().images.normal;
  const ImageSource& highlight = style().images.hot;
  const ImageSource& on_image = style().images.hover;
  const ImageSource& on_hover_image = style().images.hover_hot;

  const VisualState state = CurrentVisualState();
  if (state == VisualState::Hover || state == VisualState::HoverHot) {
    // Leaves both the image and the overlay as they were.
    if (!on_image.IsSet()) return;
    (on_ ? on_hover_image : highlight).ShowIn(image_);
  } else if (on_) {
    on_image.ShowIn(image_);
  } else {
    (state == VisualState::Hot ? highlight : off_image).ShowIn(image_);
  }

  if (on_ && state == VisualState::Hot) {
    highlight.ShowIn(overlay_);
  } else {
    overlay_.looks().SetDrawImage(false);
  }
}

}  // namespace ui
