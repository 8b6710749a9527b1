#include "ui/widgets/containers/vertical_list_container.h"

#include <algorithm>

namespace ui {

VerticalListContainer::VerticalListContainer(View& parent)
    : ScrollingContainer(parent, DragAxes::Vertical, Axis::Vertical),
      layout_(AttachLayout<StackLayout>(strip_)) {
  SetClassTag(kClassTag);
  strip_.fitting().SetFitHeight(true);
}

void VerticalListContainer::ApplyAttributes(AttributeList attributes) {
  ScrollingContainer::ApplyAttributes(attributes);
  // The rows' distances follow the screen's width.
  layout_.stacking = StackingAlong(Axis::Horizontal);
  layout_.stacking.axis = Axis::Vertical;
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::WholeRowsOnly) viewport_.SetWholeRowsOnly(value.AsBool());
  }
  strip_.LayoutChanged();
}

bool VerticalListContainer::HandleAction(ActionKind action) {
  switch (action) {
    case ActionKind::Up:
      return !Step(Direction::Backward);  // A step up is offered to the enclosing views as well.
    case ActionKind::Down:
      Step(Direction::Forward);
      return true;
    case ActionKind::PageUp:
      PageUp();
      return true;
    case ActionKind::PageDown:
      PageDown();
      return true;
    case ActionKind::Home:
      FocusIfFound(ScrollToOutermostRow(Anchor::Start));
      return true;
    case ActionKind::End:
      FocusIfFound(ScrollToOutermostRow(Anchor::End));
      return true;
    case ActionKind::ScrollToEnd:
      MakeCurrent(ScrollToOutermostRow(Anchor::End));
      return true;
    default:
      return false;
  }
}

void VerticalListContainer::HandleNotify(Notify code) {
  switch (code) {
    case Notify::Up:
    case Notify::Down:
    case Notify::PageUp:
    case Notify::PageDown:
    case Notify::Home:
    case Notify::End:
      HandleAction(ActionOf(code));
      return;
    case Notify::Rearrange:
      return RestoreSiblingOrder();
    case Notify::ScrollIntoView:
      return ScrollIntoView(CurrentHotView());
    case Notify::HotOn:
      return LinkAndMarkHotChild();
    case Notify::HotOff:
      return;
    default:
      return PassUp(code);
  }
}

void VerticalListContainer::ScrollIntoView(View* view) {
  const std::optional<Scroll> scroll = PlanReveal(view);
  if (!scroll) return;
  StopScrolling();
  AlignItemToAnchorNow(strip_, scroll->view, content_view(), ScrollMargin(), scroll->anchor);
}

int VerticalListContainer::RoomAbove() const { return std::max(-strip_.y(), 0); }

int VerticalListContainer::RoomBelow() const {
  return std::max(strip_.y() + strip_.height() - content_view().height(), 0);
}

// Whether there was a row to step to. Past the last one the list only shows its end.
bool VerticalListContainer::Step(Direction direction) {
  if (!view().focus().current_child()) return false;
  if (FocusAndReveal(FindFocusableBeside(view(), direction))) return true;
  HandleAction(direction == Direction::Forward ? ActionKind::End : ActionKind::Home);
  return false;
}

// A page is shortened so that the row which the edge cuts shows whole afterwards.
void VerticalListContainer::PageUp() {
  const gfx::Rect window = view().bounds();
  const View* cut = FindRowAcross(window.top);
  const int page = cut ? window.bottom - cut->bounds().bottom : 0;
  ScrollPage(std::min(page > 0 ? page : window.Height(), RoomAbove()));
}

void VerticalListContainer::PageDown() {
  const gfx::Rect window = view().bounds();
  const View* cut = FindRowAcross(window.bottom);
  const int page = cut ? cut->placement().screen_y() - window.top : 0;
  ScrollPage(-std::min(page > 0 ? page : window.Height(), RoomBelow()));
}

void VerticalListContainer::ScrollPage(int distance) {
  if (distance == 0) return;
  ScrollBy(distance);
  const gfx::Rect window = view().bounds();
  for (View& row : strip_.Children()) {
    View* item_view = View::FocusNext(&row);
    if (item_view && window.top <= item_view->placement().screen_y() &&
        item_view->placement().screen_y() < window.bottom) {
      FocusIfFound(item_view);
      return;
    }
  }
}

// Returns the item nearest to that end that can take the focus.
View* VerticalListContainer::ScrollToOutermostRow(Anchor end) {
  View* row = FindOutermostRow(end);
  if (!row) return nullptr;
  if (strip_.height() > content_view().height()) ScrollTo(*row, end);
  return end == Anchor::Start ? View::FocusNext(row) : View::FocusPrevious(row);
}

// The links above the list stay as they are: they lead to the focus, which is elsewhere.
void VerticalListContainer::MakeCurrent(View* item_view) {
  if (!item_view) return;
  View* current = item_view;
  for (View* ancestor = item_view->parent(); current != &view(); ancestor = ancestor->parent()) {
    if (!ItemOf(ancestor)) continue;
    ancestor->focus().SetCurrentChild(current);
    current = ancestor;
  }
  view().UpdateMarking();
}

View* VerticalListContainer::FindOutermostRow(Anchor end) const {
  View* found = nullptr;
  for (View* row : layout_.Children()) {
    if (row->IsVisible() && (!found || end == Anchor::End)) found = row;
  }
  return found;
}

const View* VerticalListContainer::FindRowAcross(int screen_y) const {
  for (const View* row : layout_.Children()) {
    const gfx::Rect bounds = row->bounds();
    if (row->IsVisible() && bounds.top < screen_y && screen_y < bounds.bottom) return row;
  }
  return nullptr;
}

}  // namespace ui
