#include "ui/widgets/controls/icon_text_item.h"

#include "ui/runtime/elements/text_element.h"
#include "ui/widgets/end_mark.h"
#include "ui/widgets/layouts/axis.h"

namespace ui {
namespace {

constexpr int kMarkSize = 10;
constexpr uint8_t kMarkedTextAlpha = 100;

}  // namespace

IconTextItem::IconTextItem(View& parent)
    : CaptionItem(parent), mark_(content_view().CreateChild()) {
  mark_.SetSize(kMarkSize, kMarkSize);
}

void IconTextItem::ApplyAttributes(AttributeList attributes) {
  CaptionItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::RemoveMarkImage) mark_image_ = value.AsImage();
    if (id == Attribute::RemoveMarkHoverImage) mark_hover_image_ = value.AsImage();
  }
}

void IconTextItem::SetData(ItemValue value) {
  CaptionItem::SetData(std::move(value));
  if (!text_element().Style().squeeze) return;
  // A long text ends before the mark.
  View& text_view = text_element().view();
  const int room =
      content_view().bounds().right - kEndMarkZoneWidth - text_view.placement().screen_x();
  if (0 < room && room < text_view.width()) text_view.SetWidth(room);
}

CaptionItem::Look IconTextItem::CurrentLook() const {
  Look look = CaptionItem::CurrentLook();
  if (IsOnlyMarked()) {
    look.text_colour = style().text_colours.hot;
    look.host_alpha = kMarkedTextAlpha;
  }
  if (CurrentVisualState() == VisualState::HoverHot) look.icon = style().icons.hover;
  return look;
}

void IconTextItem::UpdateAppearance() {
  CaptionItem::UpdateAppearance();
  if (!highlight().hovered || !mark_image_.IsSet() || !mark_hover_image_.IsSet()) {
    return mark_.looks().SetDrawImage(false);
  }
  const gfx::Point size = SizeOf(content_view());
  MoveView(mark_, {EndMarkX(size.x, kMarkSize), (size.y - kMarkSize) / 2});
  (over_mark_ ? mark_hover_image_ : mark_image_).ShowIn(mark_);
}

void IconTextItem::Activate() {
  const KeepAlive keep_alive(view());
  Report({ChangeKind::Select, kEdit});
  UpdateAppearance();
}

bool IconTextItem::HandleAction(ActionKind action) {
  if (action == ActionKind::Select) return true;
  const efi::ScanCode scan_code = LastKeyScanCode();
  if (scan_code != efi::ScanCode::F4 && scan_code != efi::ScanCode::Delete) {
    return PostNotification(action);
  }
  Report({ChangeKind::Select, scan_code == efi::ScanCode::F4 ? kEdit : kRemove});
  return true;
}

void IconTextItem::SetHotOff() {
  over_mark_ = false;
  CaptionItem::SetHotOff();
}

void IconTextItem::SyncViewFlag() {
  CaptionItem::SyncViewFlag();
  UpdateAppearance();
}

void IconTextItem::OnClick(const PointerEvent& event) {
  if (!IsEnabled()) return;
  const bool on_mark = IsClickOnEndMark(SizeOf(content_view()), event);
  Report({ChangeKind::Select, on_mark ? kRemove : kEdit});
}

void IconTextItem::OnThirdButton(const PointerEvent& event) {
  if (IsEnabled() && !IsClickOnEndMark(SizeOf(content_view()), event)) Activate();
}

void IconTextItem::OnPointerEnter(const PointerEvent& event) {
  const bool over_mark = IsHoverOnEndMark(SizeOf(content_view()), event);
  if (!IsEnabled() || (highlight().hovered && over_mark == over_mark_)) return;
  over_mark_ = over_mark;
  SetActiveOn();
  UpdateAppearance();
  Element::OnPointerEnter(event);
}

void IconTextItem::OnHoverEnded(const PointerEvent& event) {
  over_mark_ = false;
  Element::OnPointerLeave(event);
}

}  // namespace ui
