#include "ui/widgets/controls/toggle_item.h"

namespace ui {

void CToggleItem::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  UpdateAppearance();
}

void CToggleItem::ApplyAttributes(AttributeList attributes) {
  CLayeredItem::ApplyAttributes(attributes);
  if (backgrounds_.normal != gfx::kTransparent) image_.SetBackgroundColor(backgrounds_.normal);
}

void CToggleItem::Activate() {
  const KeepAlive keep_alive(GetView());
  Report({ChangeKind::Select});
  UpdateAppearance();
}

void CToggleItem::OnClick(const PointerEvent&) {
  if (IsEnabled()) Activate();
}

void CToggleItem::UpdateAppearance() {
  CLayeredItem::UpdateAppearance();
  const ImageSource& off_image = images_.normal;
  const ImageSource& highlight = images_.hot;
  const ImageSource& on_image = images_.hover;
  const ImageSource& on_hover_image = images_.hover_hot;

  const VisualState state = GetVisualState();
  if (state == VisualState::Hover || state == VisualState::HoverHot) {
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
    overlay_.SetDrawImage(false);
  }
}

}  // namespace ui
