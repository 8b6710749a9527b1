#include "ui/runtime/view/view_focus.h"

#include <gtest/gtest.h>

#include "ui/runtime/view/view.h"

namespace ui {
namespace {

TEST(ViewFocus, TheFocusedDescendantIsTheEndOfTheLiveChainOfCurrentChildren) {
  const Ref<View> top = MakeRef<View>();
  Ref<View> middle = MakeRef<View>();
  const Ref<View> bottom = MakeRef<View>();
  EXPECT_EQ(top->focus().FocusedDescendant(), nullptr);
  top->focus().SetCurrentChild(middle.get());
  EXPECT_EQ(top->focus().FocusedDescendant(), middle.get());
  middle->focus().SetCurrentChild(bottom.get());
  EXPECT_EQ(top->focus().FocusedDescendant(), bottom.get());
  EXPECT_EQ(middle->focus().FocusedDescendant(), bottom.get());

  top->focus().SetMarkedView(middle.get());
  middle = nullptr;
  EXPECT_EQ(top->focus().current_child(), nullptr);
  EXPECT_EQ(top->focus().marked_view(), nullptr);
  EXPECT_EQ(top->focus().FocusedDescendant(), nullptr);
}

}  // namespace
}  // namespace ui
