#include "ui/widgets/containers/vertical_list_container.h"

#include <algorithm>

namespace ui {

CVerticalListContainer::CVerticalListContainer(CWidget& parent)
    : CScrollingContainer(parent, DragAxes::Vertical, Axis::Vertical),
      layout_(AttachLayout<CStackLayout>(strip_)) {
  SetClassTag(kClassTag);
  strip_.SetFitHeight(true);
}

void CVerticalListContainer::ApplyAttributes(AttributeList attributes) {
  CScrollingContainer::ApplyAttributes(attributes);
  // The rows' distances follow the screen's width.
  layout_.stacking = GetStacking(Axis::Horizontal);
  layout_.stacking.axis = Axis::Vertical;
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::WholeRowsOnly) viewport_.SetWholeRowsOnly(value.AsBool());
  }
  strip_.LayoutChanged();
}

bool CVerticalListContainer::HandleAction(ActionKind action) {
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

void CVerticalListContainer::HandleNotify(Notify code) {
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

void CVerticalListContainer::ScrollIntoView(CWidget* view) {
  const std::optional<Scroll> scroll = PlanReveal(view);
  if (!scroll) return;
  StopScrolling();
  AlignItemToAnchorNow(strip_, scroll->view, GetContentView(), GetScrollMargin(), scroll->anchor);
}

int CVerticalListContainer::GetRoomAbove() const { return std::max(-strip_.GetY(), 0); }

int CVerticalListContainer::GetRoomBelow() const {
  return std::max(strip_.GetY() + strip_.GetHeight() - GetContentView().GetHeight(), 0);
}

// Whether there was a row to step to. Past the last one the list only shows its end.
bool CVerticalListContainer::Step(Direction direction) {
  if (!GetView().GetCurrentChild()) return false;
  if (FocusAndReveal(FindFocusableBeside(GetView(), direction))) return true;
  HandleAction(direction == Direction::Forward ? ActionKind::End : ActionKind::Home);
  return false;
}

// A page is shortened so that the row which the edge cuts shows whole afterwards.
void CVerticalListContainer::PageUp() {
  const gfx::Rect window = GetView().GetBounds();
  const CWidget* cut = FindRowAcross(window.top);
  const int page = cut ? window.bottom - cut->GetBounds().bottom : 0;
  ScrollPage(std::min(page > 0 ? page : window.Height(), GetRoomAbove()));
}

void CVerticalListContainer::PageDown() {
  const gfx::Rect window = GetView().GetBounds();
  const CWidget* cut = FindRowAcross(window.bottom);
  const int page = cut ? cut->GetScreenY() - window.top : 0;
  ScrollPage(-std::min(page > 0 ? page : window.Height(), GetRoomBelow()));
}

void CVerticalListContainer::ScrollPage(int distance) {
  if (distance == 0) return;
  ScrollBy(distance);
  const gfx::Rect window = GetView().GetBounds();
  for (CWidget& row : strip_.Children()) {
    CWidget* item = CWidget::FocusNext(&row);
    if (item && window.top <= item->GetScreenY() && item->GetScreenY() < window.bottom) {
      FocusIfFound(item);
      return;
    }
  }
}

// Returns the item nearest to that end that can take the focus.
CWidget* CVerticalListContainer::ScrollToOutermostRow(Anchor end) {
  CWidget* row = FindOutermostRow(end);
  if (!row) return nullptr;
  if (strip_.GetHeight() > GetContentView().GetHeight()) ScrollTo(*row, end);
  return end == Anchor::Start ? CWidget::FocusNext(row) : CWidget::FocusPrevious(row);
}

// The links above the list stay as they are: they lead to the focus, which is elsewhere.
void CVerticalListContainer::MakeCurrent(CWidget* item) {
  if (!item) return;
  CWidget* current = item;
  for (CWidget* view = item->GetParent(); current != &GetView(); view = view->GetParent()) {
    if (!ItemOf(view)) continue;
    view->SetCurrentChild(current);
    current = view;
  }
  GetView().UpdateMarking();
}

CWidget* CVerticalListContainer::FindOutermostRow(Anchor end) const {
  CWidget* found = nullptr;
  for (CWidget* row : layout_.Children()) {
    if (row->IsVisible() && (!found || end == Anchor::End)) found = row;
  }
  return found;
}

const CWidget* CVerticalListContainer::FindRowAcross(int screen_y) const {
  for (const CWidget* row : layout_.Children()) {
    const gfx::Rect bounds = row->GetBounds();
    if (row->IsVisible() && bounds.top < screen_y && screen_y < bounds.bottom) return row;
  }
  return nullptr;
}

}  // namespace ui
