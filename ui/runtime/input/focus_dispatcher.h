#pragma once

#include <span>
#include <vector>

#include "ui/runtime/view/view.h"

namespace ui {

enum class FocusMove {
  Previous = 1,  // The nearest focusable item before the focused one; no wrapping.
  Next = 2,
  First = 3,  // Focusable or not.
  Last = 4,
  LastFocusable = 5,
  FirstFocusable = 6,
  Current = 7,
};

// The items that can hold the keyboard focus, in screen order, and the routing of keys to them.
// A view that dies leaves the list by itself.
class FocusDispatcher {
 public:
  // Appends the view, or only updates its flag when it is listed already.
  void AddFocusItem(View& view, bool focusable);
  // Lists `views` as focusable items right after `anchor`; nothing when the anchor is not listed.
  void InsertFocusItems(const View& anchor, std::span<View* const> views);
  void RemoveFocusItems(std::span<View* const> views);
  // The listed ones among `views` trade places so that they stand in the given order.
  void ReorderFocusItems(std::span<View* const> views);
  void ClearFocusList();

  // Only a listed, focusable view takes the focus. The view that had it loses it first, even when
  // it is the same one.
  void SetFocus(View* view);
  void ReleaseFocus(const View& view);
  void FocusFirstItem();
  void EnsureFocus();
  View* focused_view() const { return focused_.get(); }
  // The listed item that is `view` or holds it, nearest first; null when none is.
  View* ItemHolding(View* view) const;

  // Finds the item, or null. The focus stays where it is.
  View* MoveFocus(FocusMove move) const;

  // To the focused view, then up its ancestors; without a focus, to the default key view.
  void OnKey(ActionKind action);

 private:
  struct Item {
    Weak<View> view;
    bool focusable;
  };
  static constexpr int kNotListed = -1;

  int IndexOf(const View* view) const;
  View* Search(int start, int step, bool focusable_only) const;
  void LoseFocus();

  std::vector<Item> items_;
  Weak<View> focused_;
  Weak<View> losing_focus_;
};

FocusDispatcher& FocusOrder();

inline void AddFocusItem(View& view, bool focusable) { FocusOrder().AddFocusItem(view, focusable); }
inline void SetFocus(View* view) { FocusOrder().SetFocus(view); }
inline void FocusFirstItem() { FocusOrder().FocusFirstItem(); }
inline void ClearFocusLists() { FocusOrder().ClearFocusList(); }

}  // namespace ui
