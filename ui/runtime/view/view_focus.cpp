#include "ui/runtime/view/view_focus.h"

#include "ui/runtime/view/view.h"

namespace ui {

// Weak needs to see that a View is reference counted.
void ViewFocus::SetCurrentChild(View* view) { current_child_ = view; }

void ViewFocus::SetMarkedView(View* view) { marked_view_ = view; }

View* ViewFocus::FocusedDescendant() const {
  View* last = current_child();
  while (last != nullptr && last->focus().current_child() != nullptr) {
    last = last->focus().current_child();
  }
  return last;
}

}  // namespace ui
