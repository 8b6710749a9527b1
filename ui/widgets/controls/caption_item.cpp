#include "ui/widgets/controls/caption_item.h"

#include <algorithm>

#include "ui/runtime/elements/text_element.h"

namespace ui {
namespace {

constexpr int kLeadingGap = 2;     // Before the icon or the text, whichever comes first.
constexpr int kSecondOffset = 5;   // The other starts at the first one's width plus this.
constexpr int kTotalGaps = 9;      // In an item that fits its icon and text.
constexpr int kTextClearance = 4;  // Between a text and the edge of the item.
constexpr uint8_t kMarkedBackgroundAlpha = 0x14;

}  // namespace

CaptionItem::CaptionItem(View& parent)
    : ControlItem(parent),
      host_(content_view().CreateChild()),
      icon_(content_view().CreateChild()),
      text_(CreateText(host_)) {
  text_.view().fitting().SetFitToChildren(true);
  SetFocusable(true);
}

void CaptionItem::ApplyAttributes(AttributeList attributes) {
  ControlItem::ApplyAttributes(attributes);
  for (const AttributeRecord& record : attributes) ApplyCaptionAttribute(record);
  ApplyFont(text_);
  View& text_view = text_.view();
  text_view.SetSize(view().width() - text_view.x(), view().height());
}

void CaptionItem::ApplyCaptionAttribute(const AttributeRecord& record) {
  View& text_view = text_.view();
  const AttributeValue& value = record.value;
  switch (record.id) {
    case Attribute::TextAlignment:
      return text_view.SetHorizontalAlignment(value.As<Alignment>());
    case Attribute::TextVerticalAlignment:
      return text_view.SetVerticalAlignment(value.As<Alignment>());
    case Attribute::TextX:
      return text_view.SetX(value.AsInt());
    case Attribute::FitBoth:
      return text_view.fitting().SetFitToChildren(value.AsBool());
    case Attribute::FitHeight:
      text_view.fitting().SetFitToChildren(false);
      return host_.fitting().SetFitHeight(true);
    case Attribute::TextFitsHeightOnly:
      text_view.fitting().SetFitToChildren(false);
      return text_view.fitting().SetFitHeight(true);
    case Attribute::HostFitsText:
      return host_.fitting().SetFitToChildren(value.AsBool());
    case Attribute::IconSize:
      return icon_.SetSize(value.AsInt(), value.AsInt());
    case Attribute::TextWidth:
      text_width_ = value.AsInt();
      return view().SetWidth(text_width_);
    case Attribute::IconPlacement:
      placement_ = value.As<IconPlacement>();
      return;
    case Attribute::TextBackground:
      text_background_ = value.AsColour();
      return;
    case Attribute::HotTextBackground:
      hot_text_background_ = value.AsColour();
      return;
    default:
      return;
  }
}

void CaptionItem::SetData(ItemValue value) {
  ControlItem::SetData(std::move(value));
  if (const std::optional<Text> text = ValueToText(data(), value_type())) {
    LayoutIconAndText(*text);
  }
}

void CaptionItem::OnWidthChanged() {
  FitContentWidth();
  host_.SetWidth(content_view().width());
}

void CaptionItem::OnHeightChanged() {
  FitContentHeight();
  host_.SetHeight(content_view().height());
}

bool CaptionItem::HasIcons() const {
  return std::any_of(kVisualStates.begin(), kVisualStates.end(),
                     [this](VisualState state) { return style().icons[state].IsSet(); });
}

void CaptionItem::LayoutIconAndText(TextView text) {
  switch (placement_) {
    case IconPlacement::Left:
    case IconPlacement::Right:
      return LayOutIconBeside(text);
    case IconPlacement::Above:
      return LayOutIconAbove(text);
    default:
      return LayOutTextOnly(text);
  }
}

void CaptionItem::LayOutTextOnly(TextView text) {
  View& view = this->view();
  View& text_view = text_.view();
  if (host_.fitting().FitsToChildren()) {
    text_view.SetWidth(text_width_);
    text_.SetText(text);
    view.SetWidth(text_view.width());
    return;
  }
  text_.SetText(text);
  if (view.fitting().FitsHeight() && view.height() < text_view.height()) {
    view.SetHeight(text_view.height() + kTextClearance);
  } else if (text_.Style().squeeze) {
    SqueezeIntoHost();
  }
}

void CaptionItem::SqueezeIntoHost() {
  View& text_view = text_.view();
  const Alignment alignment = text_view.placement().horizontal_alignment();
  const int indent = alignment == Alignment::None ? text_view.x() : 0;
  text_.Style().horizontal_alignment = alignment;
  text_view.SetWidth(std::min(text_view.width(), host_.width() - indent - 2 * kTextClearance));
  if (text_view.placement().vertical_alignment() == Alignment::Centre)
    text_view.SetHeight(host_.height());
}

void CaptionItem::LayOutIconBeside(TextView text) {
  View& view = this->view();
  View& text_view = text_.view();
  const bool fits = host_.fitting().FitsToChildren();
  const int room = fits ? text_width_ : view.width() - icon_.width() - kSecondOffset;
  host_.SetWidth(room);
  text_view.SetWidth(room);
  text_.SetText(text);
  if (!HasIcons()) return view.SetWidth(text_view.width());

  if (fits) view.SetWidth(icon_.width() + text_view.width() + kTotalGaps);
  host_.SetWidth(text_view.width());
  const bool icon_first = placement_ == IconPlacement::Left;
  View& first = icon_first ? icon_ : host_;
  View& second = icon_first ? host_ : icon_;
  first.SetX(kLeadingGap);
  second.SetX(first.width() + kSecondOffset);

  const int height = view.height();
  text_view.SetY(height / 2 - text_view.height() / 2);
  if (icon_.height() < height) icon_.SetY(height / 2 - icon_.height() / 2);
}

void CaptionItem::LayOutIconAbove(TextView text) {
  View& text_view = text_.view();
  text_view.SetWidth(text_width_);
  text_.SetText(text);
  if (!HasIcons()) return;

  // The item shrinks to the two, unless they are to be centred in it.
  const int needed = icon_.height() + text_view.height();
  const bool centred = text_view.placement().vertical_alignment() == Alignment::Centre;
  const int height = centred ? std::max(needed, view().height()) : needed;
  const int top = (height - needed) / 2;
  view().SetSize(text_width_, height);
  icon_.SetPosition(text_width_ / 2 - icon_.width() / 2, top);
  host_.SetPosition(0, top + icon_.height());
  host_.SetSize(text_width_, text_view.height());
  text_view.SetPosition(text_width_ / 2 - text_view.width() / 2, 0);
}

CaptionItem::Look CaptionItem::LookOf(VisualState state) const {
  Look look{.picture = style().images[state],
            .background = style().backgrounds[state],
            .text_colour = style().text_colours[state],
            .icon = style().icons[state],
            .host_alpha = gfx::kOpaque};
  if (state == VisualState::Normal || state == VisualState::Hover) {
    look.text_background = text_background_;
  } else if (state != VisualState::Disabled && hot_text_background_ != gfx::kTransparent) {
    look.text_background = hot_text_background_;
  }
  return look;
}

CaptionItem::Look CaptionItem::MarkedLook() const {
  Look look = LookOf(VisualState::Hot);
  if (look.background != gfx::kTransparent) {
    look.background = gfx::WithAlpha(look.background, kMarkedBackgroundAlpha);
  }
  look.text_colour = style().marked_text_colour;
  look.host_alpha = std::nullopt;
  return look;
}

CaptionItem::Look CaptionItem::CurrentLook() const {
  return IsOnlyMarked() ? MarkedLook() : LookOf(CurrentVisualState());
}

void CaptionItem::UpdateAppearance() {
  ControlItem::UpdateAppearance();
  const Look look = CurrentLook();
  if (!look.picture.ShowIn(host_)) {
    const bool at_rest = CurrentVisualState() == VisualState::Normal && !highlight().marked;
    if (at_rest) host_.looks().SetDrawImage(false);
    if (at_rest || look.background != gfx::kTransparent) {
      view().looks().SetBackgroundColour(look.background);
    }
  }
  if (look.host_alpha) host_.looks().SetAlpha(*look.host_alpha);

  View& text_view = text_.view();
  if (look.text_colour != gfx::kTransparent)
    text_view.looks().SetForegroundColour(look.text_colour);
  if (look.text_background) text_view.looks().SetBackgroundColour(*look.text_background);
  if (placement_ != IconPlacement::None) look.icon.ShowIn(icon_);
}

}  // namespace ui
