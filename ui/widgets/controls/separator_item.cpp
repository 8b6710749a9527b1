/*
 * Draws a horizontal bar whose width follows the item's number as a share of a maximum, or spans
 * the content when there is no number. Changes of attributes, data, state or width all end in
 * UpdateBar, which works out width and colour afresh.
 */
#include "ui/widgets/controls/separator_item.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kBorder = 1;
constexpr uint32_t kFullPercentage = 100;

}  // namespace

SeparatorItem::SeparatorItem(Widget& parent)
    : SetupItem(parent), bar_(GetContentView().CreateChild()) {
  GetView().looks().SetBackgroundColor(gfx::kWhite);
  bar_.SetPosition(kBorder, kBorder);
}

void SeparatorItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::BarColour) bar_colour_ = value.AsColour();
  }
  UpdateBar();
}

void SeparatorItem::SetData(ItemValue value) {
  // A value that is not a number is dropped here, so the bar keeps the last one it had.
  if (!value.AsNumber()) return;
  SetupItem::SetData(std::move(value));
  UpdateBar();
}

void SeparatorItem::SetItemState(ItemState state) {
  SetupItem::SetItemState(state);
  UpdateBar();
}

void SeparatorItem::OnWidthChanged() {
  FitContentWidth();
  UpdateBar();
}

void SeparatorItem::OnHeightChanged() {
  FitContentHeight();
  bar_.SetHeight(std::max(GetContentView().height() - 2 * kBorder, 0));
}

void SeparatorItem::UpdateBar() {
  const std::optional<uint64_t> value = GetData().AsNumber();
  int width = GetContentView().width() - kBorder;
  if (value) {
    const uint64_t maximum = maximum_ != 0 ? maximum_ : kFullPercentage;
    // With 30 of a maximum of 40 this gives 75, and a view 202 wide then gets a bar of 200 * 75 /
    // 100 = 150. A value above the maximum counts as 100 percent.
    const int percentage = static_cast<int>(std::min(*value, maximum) * kFullPercentage / maximum);
    width = (GetView().width() - 2 * kBorder) * percentage / static_cast<int>(kFullPercentage);
  }
  bar_.SetWidth(std::max(width, 0));

  const bool greyed =
      GetItemState() == ItemState::Disabled && backgrounds_.disabled != gfx::kTransparent;
  const gfx::Color colour = value ? bar_colour_ : backgrounds_.normal;
  bar_.looks().SetBackgroundColor(greyed ? backgrounds_.disabled : colour);
}

}  // namespace ui
