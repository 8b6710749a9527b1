#include "ui/widgets/controls/transition_image_item.h"

namespace ui {
namespace {

constexpr uint32_t kTransitionMilliseconds = 400;

}  // namespace

TransitionImageItem::TransitionImageItem(View& parent)
    : LayeredItem(parent), transition_(kTransitionMilliseconds, EaseLinear) {
  transition_.on_progress = [this](double fraction) { OnTransitionStep(fraction); };
  transition_.on_ended = [this] { OnTransitionEnded(); };
}

void TransitionImageItem::ApplyAttributes(AttributeList attributes) {
  LayeredItem::ApplyAttributes(attributes);
  style().images.normal.ShowIn(image_);
  style().images.normal.ShowIn(overlay_);
  overlay_.looks().SetDrawImage(false);
}

void TransitionImageItem::SetImageId(ImageId id) {
  style().images.normal.id = id;
  if (id != kNoImageId) style().images.normal.ShowIn(image_);
}

void TransitionImageItem::UpdateAppearance() {
  if (item_state() != ItemState::Disabled && !highlight().hovered)
    style().images.normal.ShowIn(image_);
}

void TransitionImageItem::OnClick(const PointerEvent&) {
  if (IsEnabled() && owner_data()) ReportAlways({ChangeKind::Select});
}

void TransitionImageItem::StartTransition() {
  if (transition_.IsRunning()) OnTransitionEnded();
  image_.looks().SetDrawImage(true);
  overlay_.looks().SetDrawImage(!progress_mode_);
  OnTransitionStep(0);
  transition_.StartAnimation();
}

void TransitionImageItem::OnTransitionStep(double fraction) {
  const int width = content_view().width();
  if (progress_mode_) return image_.SetWidth(static_cast<int>(width * fraction));
  overlay_.looks().SetAlpha(gfx::kOpaque - static_cast<uint8_t>(gfx::kOpaque * fraction));
  image_.SetX(static_cast<int>(width - width * fraction));
}

void TransitionImageItem::OnTransitionEnded() {
  overlay_.looks().SetDrawImage(false);
  image_.SetX(0);
  image_.SetWidth(content_view().width());
}

}  // namespace ui
