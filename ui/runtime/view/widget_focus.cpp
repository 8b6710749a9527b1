#include "ui/runtime/view/widget_focus.h"

#include "ui/runtime/view/widget.h"

namespace ui {

// Weak needs to see that a Widget is reference counted.
void WidgetFocus::SetCurrentChild(Widget* view) { current_child_ = view; }

void WidgetFocus::SetMarkedView(Widget* view) { marked_view_ = view; }

Widget* WidgetFocus::FocusedDescendant() const {
  Widget* last = current_child();
  while (last != nullptr && last->focus().current_child() != nullptr) {
    last = last->focus().current_child();
  }
  return last;
}

}  // namespace ui
