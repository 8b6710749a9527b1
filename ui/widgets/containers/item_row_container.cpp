#include "ui/widgets/containers/item_row_container.h"

#include <algorithm>

namespace ui {

ItemRowContainer::ItemRowContainer(View& parent)
    : ContainerItem(parent),
      highlight_(content_view().CreateChild()),
      host_(content_view().CreateChild()),
      layout_(AttachLayout<PlacementLayout>(host_)) {
  content_view().looks().SetClipChildren(false);  // A drop-down's list hangs out of its row.
  Listen(host_, ViewChange::Layout, [this] { FitContent(); });
}

void ItemRowContainer::ApplyAttributes(AttributeList attributes) {
  ContainerItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::RowMode) mode_ = value.As<RowMode>();
  }
  layout_.start = LayoutStart();
  layout_.gap = LayoutGap();
  layout_.mode =
      mode_ == RowMode::Packed ? PlacementLayout::Mode::Packing : PlacementLayout::Mode::Flow;
  host_.LayoutChanged();
  FitContent();
}

void ItemRowContainer::FitContent() {
  gfx::Point size = InnerSize();
  if (view().fitting().FitsHeight()) size.y = layout_.extent();
  ResizeView(content_view(), size);
  ResizeView(host_, size);
  MoveView(highlight_, {0, panel_.inset});
  ResizeView(highlight_, {size.x, std::max(size.y - 2 * panel_.inset, 0)});
}

void ItemRowContainer::HandleNotify(Notify code) {
  switch (code) {
    case Notify::Rearrange:
      return RestoreSiblingOrder();
    case Notify::Left:
    case Notify::Right:
    case Notify::Tab:
    case Notify::ShiftTab:
      return Navigate(code);
    case Notify::HotOn:
      LinkHotChild();
      ReportAlways({ChangeKind::Help});
      child_is_hot_ = true;
      return ShowHighlight(style().backgrounds.hot);
    case Notify::HotOff:
      PassUp(code);
      ReportAlways({ChangeKind::Help, kFocusLeft});
      child_is_hot_ = false;
      return HideHighlight();
    case Notify::HoverOn: {
      const bool hover_look = !child_is_hot_ && style().backgrounds.hover != gfx::kTransparent;
      return ShowHighlight(hover_look ? style().backgrounds.hover : style().backgrounds.hot);
    }
    case Notify::HoverOff:
      if (!child_is_hot_) HideHighlight();
      return;
    default:
      return PassUp(code);
  }
}

void ItemRowContainer::Navigate(Notify code) {
  const bool stays = IsTabStep(code) ? mode_ == RowMode::TabCycle : mode_ != RowMode::Open;
  const bool backward = code == Notify::Left || code == Notify::ShiftTab;
  const Direction direction = backward ? Direction::Backward : Direction::Forward;
  if (!stays || !FocusingFor(code)(FindFocusableAround(view(), direction))) PassUp(code);
}

void ItemRowContainer::ShowHighlight(gfx::Colour colour) {
  if (style().images.hot.ShowIn(view())) return;
  if (colour != gfx::kTransparent) highlight_.looks().SetBackgroundColour(colour);
}

void ItemRowContainer::HideHighlight() {
  if (style().images.hot.IsSet()) {
    view().looks().SetDrawImage(false);
  } else {
    highlight_.looks().SetBackgroundColour(gfx::kTransparent);
  }
}

}  // namespace ui
