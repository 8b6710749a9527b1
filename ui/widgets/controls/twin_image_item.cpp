#include "ui/widgets/controls/twin_image_item.h"

#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"

namespace ui {
namespace {

constexpr int kTitleSize = 9;
constexpr int kTitleRightClearance = 3;

}  // namespace

void TwinImageItem::ApplyAttributes(AttributeList attributes) {
  LayeredItem::ApplyAttributes(attributes);
  if (style().backgrounds.normal != gfx::kTransparent)
    image_.looks().SetBackgroundColour(style().backgrounds.normal);
}

void TwinImageItem::UpdateAppearance() {
  if (item_state() == ItemState::Disabled) {
    style().images.disabled.ShowIn(image_);
  } else if (highlight().hovered) {
    style().images.hover.ShowIn(overlay_);
  } else {
    style().images.normal.ShowIn(image_);
  }
}

TitledImageItem::TitledImageItem(View& parent)
    : TwinImageItem(parent), title_(Create<TextElement>(image_)) {
  title_.Style().size = ScaleY(kTitleSize);
  title_.Style().horizontal_alignment = Alignment::Centre;
  title_.view().fitting().SetFitToChildren(true);
  title_.view().looks().SetForegroundColour(gfx::kWhite);
}

void TitledImageItem::ApplyAttributes(AttributeList attributes) {
  TwinImageItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id != Attribute::TitleX && id != Attribute::TitleY) continue;
    if (!title_position_) title_position_ = gfx::Point{};
    (id == Attribute::TitleX ? title_position_->x : title_position_->y) = value.AsInt();
  }
  ApplyFont(title_);
  if (style().backgrounds.normal != gfx::kTransparent) {
    title_.view().looks().SetBackgroundColour(style().backgrounds.normal);
  }
}

void TitledImageItem::SetData(ItemValue value) {
  TwinImageItem::SetData(std::move(value));
  const Text* text = data().AsText();
  if (!text) return;
  title_.SetText(*text);

  const View& content = content_view();
  View& title_view = title_.view();
  const gfx::Point position = title_position_.value_or(
      gfx::Point{(content.width() - kTitleRightClearance) / 2 - title_view.width() / 2,
                 content.height() / 2 - title_view.height() / 2});
  title_view.SetPosition(position.x, position.y);
}

}  // namespace ui
