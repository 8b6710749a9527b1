#include "ui/widgets/containers/tile_grid_container.h"

#include <algorithm>

#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {

TileGridContainer::TileGridContainer(View& parent)
    : ContainerItem(parent),
      grid_(content_view().CreateChild()),
      layout_(AttachLayout<TileGridLayout>(grid_)) {}

void TileGridContainer::ApplyAttributes(AttributeList attributes) {
  ContainerItem::ApplyAttributes(attributes);
  layout_.margin = LayoutStart();
  layout_.gap = LayoutGap();
  grid_.LayoutChanged();
}

bool TileGridContainer::HandleAction(ActionKind action) {
  const FocusDispatcher& focus = FocusOrder();
  if (const std::optional<Direction> direction = DirectionOf(action)) {
    return FocusIfFound(
        focus.MoveFocus(direction == Direction::Forward ? FocusMove::Next : FocusMove::Previous));
  }
  if (action == ActionKind::End) return FocusIfFound(focus.MoveFocus(FocusMove::LastFocusable));
  if (action == ActionKind::Home) FocusFirstItem();
  return action == ActionKind::Home;
}

void TileGridContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkHotChild();
  const ActionKind action = ActionOf(code);
  if (action == ActionKind::None) return ContainerItem::HandleNotify(code);
  if (!HandleAction(action)) PassUp(code);
}

// After a drop the focus runs from left to right.
void TileGridContainer::OnPointerUp(const PointerEvent&) {
  std::vector<View*> tiles;
  for (View* tile : layout_.Children()) {
    if (!tile->IsVisible()) continue;
    const auto is_right_of_it = [&](const View* other) { return other->x() > tile->x(); };
    tiles.insert(std::find_if(tiles.begin(), tiles.end(), is_right_of_it), tile);
  }
  FocusOrder().ReorderFocusItems(tiles);
}

}  // namespace ui
