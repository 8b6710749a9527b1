#include "ui/widgets/containers/page_container.h"

#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/item_context.h"

namespace ui {
namespace {

constexpr uint32_t kTransitionMilliseconds = 400;

enum class Route {
  Drop,
  Leave,
  MoveOrDrop,
  MoveOrLeave,
  MoveOrWrap,
  MoveOrLeaveUnlessOutermost,  // A page on the desktop has nowhere to leave to, and wraps.
  InReadingOrder,              // Every item of the page in turn, not one stop per group.
};

struct Routes {
  Route up;
  Route down;
  Route sideways;
  Route tab;
};

constexpr Routes RoutesOf(NavigationMode mode) {
  using enum Route;
  switch (mode) {
    case NavigationMode::Wrap:
      return {MoveOrWrap, MoveOrWrap, MoveOrWrap, Leave};
    case NavigationMode::Linear:
      return {MoveOrLeaveUnlessOutermost, MoveOrLeaveUnlessOutermost, MoveOrLeaveUnlessOutermost,
              Leave};
    case NavigationMode::RowDownLeaves:
      return {Drop, Leave, MoveOrWrap, Leave};
    case NavigationMode::RowUpLeaves:
      return {Leave, Drop, MoveOrWrap, Leave};
    case NavigationMode::RowBothLeave:
      return {Leave, Leave, MoveOrWrap, Leave};
    case NavigationMode::ClosedRow:
      return {Drop, Drop, MoveOrDrop, Leave};
    case NavigationMode::EveryItem:
      return {MoveOrWrap, MoveOrWrap, MoveOrLeave, InReadingOrder};
    default:
      return {Drop, Drop, MoveOrLeave, MoveOrWrap};
  }
}

constexpr Route RouteOf(NavigationMode mode, Notify code) {
  const Routes routes = RoutesOf(mode);
  switch (code) {
    case Notify::Up:
      return routes.up;
    case Notify::Down:
      return routes.down;
    case Notify::Left:
    case Notify::Right:
      return routes.sideways;
    case Notify::Tab:
    case Notify::ShiftTab:
      return routes.tab;
    case Notify::DropDownClosed:
      return Route::Leave;
    default:
      return Route::Drop;
  }
}

// The list and row modes mark the item where the focus chain ends; the Tab cycles and the modes
// beyond the named ones do not.
constexpr bool MarksFocusedItem(NavigationMode mode) {
  return mode <= NavigationMode::ClosedRow && mode != NavigationMode::TabCycle;
}

// The first item from `start` on in that direction, its own descendants before its further
// siblings, so that Shift+Tab stops where Tab does. The link to a group's last focused item is not
// followed: Tab visits a group's items from its first.
View* FindInReadingOrder(View* start, Direction direction) {
  const bool forward = direction == Direction::Forward;
  for (View* view = start; view != nullptr;
       view = forward ? view->next_sibling() : view->previous_sibling()) {
    if (!view->IsVisible()) continue;
    if (view->element() && view->focus().IsFocusable() && view->focus().IsEnabled()) return view;
    View* inner = forward ? view->first_child() : view->last_child();
    if (View* found = FindInReadingOrder(inner, direction)) return found;
  }
  return nullptr;
}

// The item after `focused` inside `page`, or before it, going round at the ends.
View* StepInReadingOrder(const View& page, View* focused, Direction direction) {
  const bool forward = direction == Direction::Forward;
  if (ChildHolding(page, focused) != nullptr) {
    for (View* view = focused; view != &page; view = view->parent()) {
      View* beside = forward ? view->next_sibling() : view->previous_sibling();
      if (View* found = FindInReadingOrder(beside, direction)) return found;
    }
  }
  return FindInReadingOrder(forward ? page.first_child() : page.last_child(), direction);
}

}  // namespace

PageContainer::PageContainer(View& parent)
    : ContainerItem(parent), animation_(kTransitionMilliseconds, EaseInCubic) {
  SetClassTag(kClassTag);
  animation_.on_progress = [this](double fraction) { OnTransitionStep(fraction); };
  animation_.on_ended = [this] { OnTransitionEnded(); };
}

PageContainer::~PageContainer() {
  if (transition_) Context().page_idle = true;
}

void PageContainer::ApplyAttributes(AttributeList attributes) {
  ContainerItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::NavigationMode) navigation_mode_ = value.As<NavigationMode>();
    if (id == Attribute::ClipChildren) view().looks().SetClipChildren(true);
    if (id == Attribute::TickPeriod) {
      tick_ = Timers().AddViewTimer(view(), value.As<uint32_t>());
    }
  }
}

void PageContainer::StartTransition(PageTransition transition) {
  View& view = this->view();
  if (!home_) home_ = PositionOf(view);
  if (transition_ == PageTransition::FadeOut) view.looks().SetAlpha(gfx::kOpaque);
  if (transition == PageTransition::FadeOut) view.SetVisible(true);
  transition_ = transition;
  OnTransitionStep(0);
  animation_.StartAnimation();
  Context().page_idle = false;
}

void PageContainer::OnTransitionStep(double fraction) {
  View& view = this->view();
  if (transition_ == PageTransition::FadeOut) {
    view.looks().SetAlpha(static_cast<uint8_t>((1 - fraction) * gfx::kOpaque));
  } else {
    MoveView(view, Interpolate({home_->x + view.width(), home_->y}, *home_, fraction));
  }
}

void PageContainer::OnTransitionEnded() {
  if (!transition_) return;
  animation_.Stop();
  View& view = this->view();
  if (transition_ == PageTransition::FadeOut) {
    view.SetVisible(false);
    view.looks().SetAlpha(gfx::kOpaque);
  }
  MoveView(view, *home_);
  transition_ = std::nullopt;
  Context().page_idle = true;
}

bool PageContainer::HandleAction(ActionKind action) {
  return MoveFocusInList(action) || ReportAlways(ChangeEvent::ForAction(action)).handled;
}

bool PageContainer::MoveFocusInList(ActionKind action) {
  if (action == ActionKind::Home) {
    FocusFirstItem();
    return true;
  }
  if (action == ActionKind::End) return FocusLastItem();

  const std::optional<Direction> direction = StepDirectionOf(action);
  if (!direction) return false;
  const bool forward = direction == Direction::Forward;
  const FocusDispatcher& focus = FocusOrder();
  const FocusFound focus_if_found = FocusingFor(action);
  return focus_if_found(focus.MoveFocus(forward ? FocusMove::Next : FocusMove::Previous)) ||
         focus_if_found(
             focus.MoveFocus(forward ? FocusMove::FirstFocusable : FocusMove::LastFocusable));
}

bool PageContainer::FocusLastItem() {
  const Weak<View> item = FocusOrder().MoveFocus(FocusMove::LastFocusable);
  if (!FocusIfFound(item)) return false;
  if (!Holds(item)) return true;

  // A list between the item and this page scrolls to its end.
  const KeepAlive keep_alive(*item.get());
  View* ancestor = item->parent();
  while (ancestor && ancestor != &view() && !ancestor->OnKey(ActionKind::End)) {
    ancestor = ancestor->parent();
  }
  return true;
}

void PageContainer::HandleNotify(Notify code) {
  if (navigation_mode_ == NavigationMode::PassThrough) return PassUp(code);
  if (code != Notify::HotOn) return Navigate(code);
  LinkHotChild();
  if (MarksFocusedItem(navigation_mode_)) view().UpdateMarking();
}

void PageContainer::Navigate(Notify code) {
  const Route route = RouteOf(navigation_mode_, code);
  if (route == Route::Drop) return;
  if (route == Route::Leave) return PassUp(code);
  const ActionKind action = ActionOf(code);
  const Direction direction = StepDirectionOf(action).value_or(Direction::Forward);
  const FocusFound focus_if_found = FocusingFor(action);
  if (route == Route::InReadingOrder) {
    focus_if_found(StepInReadingOrder(view(), FocusOrder().focused_view(), direction));
    return;
  }

  const bool wraps = route == Route::MoveOrWrap || (route != Route::MoveOrLeave && IsOnDesktop());
  if (wraps) {
    focus_if_found(FindFocusableAround(view(), direction));
  } else if (!focus_if_found(FindFocusableBeside(view(), direction)) &&
             route != Route::MoveOrDrop) {
    PassUp(code);
  }
}

bool PageContainer::IsOnDesktop() const {
  return ElementAs<Desktop>(EnclosingElementView(&view())) != nullptr;
}

}  // namespace ui
