#include "ui/widgets/controls/bar_item.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kBorder = 1;
constexpr uint32_t kFullPercentage = 100;

}  // namespace

BarItem::BarItem(View& parent) : SetupItem(parent), bar_(content_view().CreateChild()) {
  view().looks().SetBackgroundColour(gfx::kWhite);
  bar_.SetPosition(kBorder, kBorder);
}

void BarItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::BarColour) bar_colour_ = value.AsColour();
  }
  UpdateBar();
}

void BarItem::SetData(ItemValue value) {
  if (!value.AsNumber()) return;
  SetupItem::SetData(std::move(value));
  UpdateBar();
}

void BarItem::SetItemState(ItemState state) {
  SetupItem::SetItemState(state);
  UpdateBar();
}

void BarItem::OnWidthChanged() {
  FitContentWidth();
  UpdateBar();
}

void BarItem::OnHeightChanged() {
  FitContentHeight();
  bar_.SetHeight(std::max(content_view().height() - 2 * kBorder, 0));
}

void BarItem::UpdateBar() {
  const std::optional<uint64_t> value = data().AsNumber();
  int width = content_view().width() - kBorder;
  if (value) {
    const uint64_t maximum = maximum_ != 0 ? maximum_ : kFullPercentage;
    const int percentage = static_cast<int>(std::min(*value, maximum) * kFullPercentage / maximum);
    width = (view().width() - 2 * kBorder) * percentage / static_cast<int>(kFullPercentage);
  }
  bar_.SetWidth(std::max(width, 0));

  const bool greyed =
      item_state() == ItemState::Disabled && style().backgrounds.disabled != gfx::kTransparent;
  const gfx::Colour colour = value ? bar_colour_ : style().backgrounds.normal;
  bar_.looks().SetBackgroundColour(greyed ? style().backgrounds.disabled : colour);
}

}  // namespace ui
