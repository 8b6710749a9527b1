#include "ui/runtime/input/focus_dispatcher.h"

#include <algorithm>

#include "platform/singleton.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/loop/ui_loop.h"

namespace ui {

int FocusDispatcher::IndexOf(const View* view) const {
  const auto item = std::find_if(items_.begin(), items_.end(),
                                 [view](const Item& other) { return other.view.get() == view; });
  return view == nullptr || item == items_.end() ? kNotListed
                                                 : static_cast<int>(item - items_.begin());
}

void FocusDispatcher::AddFocusItem(View& view, bool focusable) {
  std::erase_if(items_, [](const Item& item) { return !item.view; });
  const int index = IndexOf(&view);
  if (index == kNotListed) return items_.push_back({&view, focusable});
  items_[index].focusable = focusable;
}

void FocusDispatcher::InsertFocusItems(const View& anchor, std::span<View* const> views) {
  if (IndexOf(&anchor) == kNotListed) return;
  const View* previous = &anchor;
  for (View* view : views) {
    if (view == nullptr || view == previous) continue;
    std::erase_if(items_, [view](const Item& item) { return item.view.get() == view; });
    items_.insert(items_.begin() + IndexOf(previous) + 1, {view, true});
    previous = view;
  }
}

void FocusDispatcher::RemoveFocusItems(std::span<View* const> views) {
  const auto is_named = [views](const View* view) {
    return std::find(views.begin(), views.end(), view) != views.end();
  };
  std::erase_if(items_, [&](const Item& item) { return is_named(item.view); });
  if (is_named(focused_)) LoseFocus();
}

void FocusDispatcher::ReorderFocusItems(std::span<View* const> views) {
  std::vector<int> places;
  std::vector<Item> ordered;
  for (const View* view : views) {
    const int index = IndexOf(view);
    if (index == kNotListed || std::count(places.begin(), places.end(), index) != 0) continue;
    places.push_back(index);
    ordered.push_back(items_[index]);
  }
  std::sort(places.begin(), places.end());
  for (size_t i = 0; i < places.size(); ++i) items_[places[i]] = ordered[i];
}

void FocusDispatcher::ClearFocusList() {
  // On the way out of setup nobody is told: losing the focus can commit a half-made edit.
  if (!IsMainLoopStopping()) LoseFocus();
  focused_ = nullptr;
  items_.clear();
}

// The view is told while it still counts as focused, but only once if its handler moves the focus.
// A handler that gives it the focus again, as a closing error box does, leaves it focused.
void FocusDispatcher::LoseFocus() {
  const Weak<View> view = focused_;
  if (view && view != losing_focus_) {
    const Weak<View> outer = std::exchange(losing_focus_, view);
    view->FocusLost();
    const bool regained = std::exchange(losing_focus_, outer) != view;
    if (regained) return;
  }
  if (focused_ == view) focused_ = nullptr;
}

void FocusDispatcher::SetFocus(View* view) {
  const int index = IndexOf(view);
  if (index == kNotListed || !items_[index].focusable) return;
  const Weak<View> target = view;
  const Weak<View> previous = focused_;
  LoseFocus();
  if (IndexOf(target) == kNotListed || (previous && focused_ == previous)) return;
  LoseFocus();  // Of whatever the first view's handler focused.
  focused_ = target;
  if (losing_focus_ == target) losing_focus_ = nullptr;
  if (target) target->FocusGained();
}

void FocusDispatcher::ReleaseFocus(const View& view) {
  if (focused_ == &view) LoseFocus();
}

View* FocusDispatcher::ItemHolding(View* view) const {
  for (; view != nullptr; view = view->parent()) {
    if (IndexOf(view) != kNotListed) return view;
  }
  return nullptr;
}

void FocusDispatcher::FocusFirstItem() { SetFocus(MoveFocus(FocusMove::FirstFocusable)); }

void FocusDispatcher::EnsureFocus() {
  const int index = IndexOf(focused_);
  if (index == kNotListed || !items_[index].focusable) FocusFirstItem();
}

View* FocusDispatcher::Search(int start, int step, bool focusable_only) const {
  for (int i = start; i >= 0 && i < std::ssize(items_); i += step) {
    if (items_[i].view && (items_[i].focusable || !focusable_only)) return items_[i].view;
  }
  return nullptr;
}

View* FocusDispatcher::MoveFocus(FocusMove move) const {
  const int current = IndexOf(focused_);
  const int last = static_cast<int>(items_.size()) - 1;
  switch (move) {
    case FocusMove::Previous:
      return current == kNotListed ? nullptr : Search(current - 1, -1, true);
    case FocusMove::Next:
      return current == kNotListed ? nullptr : Search(current + 1, 1, true);
    case FocusMove::First:
    case FocusMove::FirstFocusable:
      return Search(0, 1, move == FocusMove::FirstFocusable);
    case FocusMove::Last:
    case FocusMove::LastFocusable:
      return Search(last, -1, move == FocusMove::LastFocusable);
    case FocusMove::Current:
      break;
  }
  return focused_;
}

void FocusDispatcher::OnKey(ActionKind action) {
  View* focused = focused_;
  if (focused == nullptr) {
    if (View* view = Windows().default_key_view()) view->OnKey(action);
    return;
  }

  const KeepAlive keep_alive(*focused);
  View* next = focused->focus().RedirectsKeys() ? Search(IndexOf(focused) + 1, 1, false) : nullptr;
  if ((next ? next : focused)->OnKey(action)) return;
  for (View* above = focused->parent(); above != nullptr; above = above->parent()) {
    if (above->OnKey(action)) return;
  }
}

FocusDispatcher& FocusOrder() { return Singleton<FocusDispatcher>(); }

}  // namespace ui
