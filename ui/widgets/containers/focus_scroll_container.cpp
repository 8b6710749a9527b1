#include "ui/widgets/containers/focus_scroll_container.h"

#include <algorithm>

#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {

CFocusScrollContainer::CFocusScrollContainer(CWidget& parent)
    : CContainerItem(parent),
      grid_(GetContentView().CreateChild()),
      layout_(AttachLayout<CFocusScrollLayout>(grid_)) {}

void CFocusScrollContainer::ApplyAttributes(AttributeList attributes) {
  CContainerItem::ApplyAttributes(attributes);
  layout_.margin = GetLayoutStart();
  layout_.gap = GetLayoutGap();
  grid_.LayoutChanged();
}

bool CFocusScrollContainer::HandleAction(ActionKind action) {
  const CFocusDispatcher& focus = GetFocusDispatcher();
  if (const std::optional<Direction> direction = DirectionOf(action)) {
    return FocusIfFound(
        focus.MoveFocus(direction == Direction::Forward ? FocusMove::Next : FocusMove::Previous));
  }
  if (action == ActionKind::End) return FocusIfFound(focus.MoveFocus(FocusMove::LastFocusable));
  if (action == ActionKind::Home) FocusFirstItem();
  return action == ActionKind::Home;
}

void CFocusScrollContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkHotChild();
  const ActionKind action = ActionOf(code);
  if (action == ActionKind::None) return CContainerItem::HandleNotify(code);
  if (!HandleAction(action)) PassUp(code);
}

// After a drop the focus runs from left to right.
void CFocusScrollContainer::OnPointerUp(const PointerEvent&) {
  std::vector<CWidget*> tiles;
  for (CWidget* tile : layout_.Children()) {
    if (!tile->IsVisible()) continue;
    const auto is_right_of_it = [&](const CWidget* other) { return other->GetX() > tile->GetX(); };
    tiles.insert(std::find_if(tiles.begin(), tiles.end(), is_right_of_it), tile);
  }
  GetFocusDispatcher().ReorderFocusItems(tiles);
}

}  // namespace ui
