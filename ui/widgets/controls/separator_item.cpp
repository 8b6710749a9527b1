#include "ui/widgets/controls/separator_item.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kBorder = 1;
constexpr uint32_t kFullPercentage = 100;

}  // namespace

CSeparatorItem::CSeparatorItem(CWidget& parent)
    : CSetupItem(parent), bar_(GetContentView().CreateChild()) {
  GetView().SetBackgroundColor(gfx::kWhite);
  bar_.SetPosition(kBorder, kBorder);
}

void CSeparatorItem::ApplyAttributes(AttributeList attributes) {
  CSetupItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::BarColour) bar_colour_ = value.AsColour();
  }
  UpdateBar();
}

void CSeparatorItem::SetData(ItemValue value) {
  if (!value.AsNumber()) return;
  CSetupItem::SetData(std::move(value));
  UpdateBar();
}

void CSeparatorItem::SetItemState(ItemState state) {
  CSetupItem::SetItemState(state);
  UpdateBar();
}

void CSeparatorItem::OnWidthChanged() {
  FitContentWidth();
  UpdateBar();
}

void CSeparatorItem::OnHeightChanged() {
  FitContentHeight();
  bar_.SetHeight(std::max(GetContentView().GetHeight() - 2 * kBorder, 0));
}

void CSeparatorItem::UpdateBar() {
  const std::optional<uint64_t> value = GetData().AsNumber();
  int width = GetContentView().GetWidth() - kBorder;
  if (value) {
    const uint64_t maximum = maximum_ != 0 ? maximum_ : kFullPercentage;
    const int percentage = static_cast<int>(std::min(*value, maximum) * kFullPercentage / maximum);
    width = (GetView().GetWidth() - 2 * kBorder) * percentage / static_cast<int>(kFullPercentage);
  }
  bar_.SetWidth(std::max(width, 0));

  const bool greyed =
      GetItemState() == ItemState::Disabled && backgrounds_.disabled != gfx::kTransparent;
  const gfx::Color colour = value ? bar_colour_ : backgrounds_.normal;
  bar_.SetBackgroundColor(greyed ? backgrounds_.disabled : colour);
}

}  // namespace ui
