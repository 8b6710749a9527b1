#include "ui/runtime/view/view_fitting.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ViewFitting, FollowsTheChildrenInTheDirectionsAskedFor) {
  // Children that reach 40 across and 30 down, in a view with 1 + 2 of room beside them.
  const struct {
    bool to_children, width, height;
    std::optional<int> fitted_width, fitted_height;
  } cases[] = {
      {false, false, false, std::nullopt, std::nullopt},
      {true, false, false, 43, 30},
      {false, true, false, 43, std::nullopt},
      {false, false, true, std::nullopt, 30},
      {false, true, true, 43, 30},
  };
  for (const auto& c : cases) {
    ViewFitting fitting;
    fitting.SetFitToChildren(c.to_children);
    fitting.SetFitWidth(c.width);
    fitting.SetFitHeight(c.height);
    fitting.SetWidthFitMargins(1, 2);
    EXPECT_EQ(fitting.IsActive(), c.to_children || c.width || c.height);
    EXPECT_EQ(fitting.FittedWidth(40, 10), c.fitted_width);
    EXPECT_EQ(fitting.FittedHeight(30, 10), c.fitted_height);
  }
}

TEST(ViewFitting, KeepsASizeThatMatchesTheChildrenBeforeTheMarginsAreAdded) {
  ViewFitting fitting;
  fitting.SetFitToChildren(true);
  EXPECT_EQ(fitting.FittedWidth(40, 40), std::nullopt);
  EXPECT_EQ(fitting.FittedHeight(30, 30), std::nullopt);
  fitting.SetWidthFitMargins(1, 2);
  EXPECT_EQ(fitting.FittedWidth(40, 40), std::nullopt);
  EXPECT_EQ(fitting.FittedWidth(40, 43), 43);  // Set again, to the same width.
}

}  // namespace
}  // namespace ui
