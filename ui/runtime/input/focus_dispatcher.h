#pragma once

#include <span>
#include <vector>

#include "ui/runtime/view/widget.h"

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
  void AddFocusItem(Widget& view, bool focusable);
  // Lists `views` as focusable items right after `anchor`; nothing when the anchor is not listed.
  void InsertFocusItems(const Widget& anchor, std::span<Widget* const> views);
  void RemoveFocusItems(std::span<Widget* const> views);
  // The listed ones among `views` trade places so that they stand in the given order.
  void ReorderFocusItems(std::span<Widget* const> views);
  void ClearFocusList();

  // Only a listed, focusable view takes the focus. The view that had it loses it first, even when
  // it is the same one.
  void SetFocus(Widget* view);
  void ReleaseFocus(const Widget& view);
  void FocusFirstItem();
  void EnsureFocus();
  Widget* focused_view() const { return focused_.get(); }
  // The listed item that is `view` or holds it, nearest first; null when none is.
  Widget* ItemHolding(Widget* view) const;

  // Finds the item, or null. The focus stays where it is.
  Widget* MoveFocus(FocusMove move) const;

  // To the focused view, then up its ancestors; without a focus, to the default key view.
  void OnKey(ActionKind action);

 private:
  struct Item {
    Weak<Widget> view;
    bool focusable;
  };
  static constexpr int kNotListed = -1;

  int IndexOf(const Widget* view) const;
  Widget* Search(int start, int step, bool focusable_only) const;
  void LoseFocus();

  std::vector<Item> items_;
  Weak<Widget> focused_;
  Weak<Widget> losing_focus_;
};

FocusDispatcher& FocusOrder();

inline void AddFocusItem(Widget& view, bool focusable) {
  FocusOrder().AddFocusItem(view, focusable);
}
inline void SetFocus(Widget* view) { FocusOrder().SetFocus(view); }
inline void FocusFirstItem() { FocusOrder().FocusFirstItem(); }
inline void ClearFocusLists() { FocusOrder().ClearFocusList(); }

}  // namespace ui
