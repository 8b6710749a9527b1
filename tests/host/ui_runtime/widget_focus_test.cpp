/*
 * Checks that the focus chain follows the current children down to the last one and lets go of a
 * child that dies.
 */
#include "ui/runtime/view/widget_focus.h"

#include <gtest/gtest.h>

#include "ui/runtime/view/widget.h"

namespace ui {
namespace {

TEST(WidgetFocus, TheFocusedDescendantIsTheEndOfTheLiveChainOfCurrentChildren) {
  const Ref<Widget> top = MakeRef<Widget>();
  Ref<Widget> middle = MakeRef<Widget>();
  const Ref<Widget> bottom = MakeRef<Widget>();
  EXPECT_EQ(top->focus().FocusedDescendant(), nullptr);
  top->focus().SetCurrentChild(middle.get());
  EXPECT_EQ(top->focus().FocusedDescendant(), middle.get());
  middle->focus().SetCurrentChild(bottom.get());
  EXPECT_EQ(top->focus().FocusedDescendant(), bottom.get());
  EXPECT_EQ(middle->focus().FocusedDescendant(), bottom.get());

  // The reference dropped next is the one that keeps middle alive. Both links to it must then read
  // null, and bottom, though still alive, can no longer be reached from top.
  top->focus().SetMarkedView(middle.get());
  middle = nullptr;
  EXPECT_EQ(top->focus().current_child(), nullptr);
  EXPECT_EQ(top->focus().marked_view(), nullptr);
  EXPECT_EQ(top->focus().FocusedDescendant(), nullptr);
}

}  // namespace
}  // namespace ui
