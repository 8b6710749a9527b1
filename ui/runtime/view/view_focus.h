#pragma once

#include "platform/ref.h"

namespace ui {

class View;

// Whether a view takes the focus, keys and the pointer, and the links that lead from it towards
// the focused view.
class ViewFocus {
 public:
  bool IsFocusable() const { return focusable_; }
  bool IsEnabled() const { return enabled_; }
  void SetFocusable(bool focusable) { focusable_ = focusable; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Whether the focus may stop here. The view also needs an element.
  bool CanTakeFocus() const { return focusable_ && enabled_; }

  bool RedirectsKeys() const { return key_redirect_; }
  void SetKeyRedirect(bool redirect) { key_redirect_ = redirect; }
  // A view that does not take pointer input lets a hit test fall through to the view beneath.
  bool TakesPointerInput() const { return takes_pointer_input_; }
  void SetTakesPointerInput(bool takes) { takes_pointer_input_ = takes; }
  // A view that stands aside from the screens, as the on-screen keyboard does, with all within it:
  // a press there takes nothing out of use, so the focused item hears of no click away.
  bool StandsAside() const { return stands_aside_; }
  void SetStandingAside(bool aside) { stands_aside_ = aside; }

  // The link towards the focused item. It clears itself when the linked view dies.
  View* current_child() const { return current_child_.get(); }
  void SetCurrentChild(View* view);
  // The end of the chain of current children that starts here; null when there is none.
  View* FocusedDescendant() const;

  // While marking is on, View::UpdateMarking moves the mark to the focused descendant.
  bool IsMarkingOn() const { return marking_on_; }
  void SetMarkingOn(bool on) { marking_on_ = on; }
  bool IsMarked() const { return marked_; }
  void SetMarked(bool marked) { marked_ = marked; }
  // The view that holds the mark; it clears itself when that view dies.
  View* marked_view() const { return marked_view_.get(); }
  void SetMarkedView(View* view);

 private:
  bool focusable_ = false;
  bool enabled_ = false;
  bool key_redirect_ = false;
  bool takes_pointer_input_ = false;
  bool stands_aside_ = false;
  bool marking_on_ = false;
  bool marked_ = false;
  Weak<View> current_child_;
  Weak<View> marked_view_;
};

}  // namespace ui
