#include "ui/runtime/view/view_placement.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ViewPlacement, AlignsWithinItsParentCountingTheMarginFromTheEdgeItAlignsTo) {
  // A 50 x 30 view with margins of 7 across and 3 down, in a 100 x 60 parent.
  const struct {
    Alignment alignment;
    std::optional<int> x, y;
  } cases[] = {
      {Alignment::None, std::nullopt, std::nullopt},
      {Alignment::Start, 7, 3},
      {Alignment::Centre, 25, 15},
      {Alignment::End, 43, 27},
  };
  for (const auto& [alignment, x, y] : cases) {
    ViewPlacement placement;
    placement.SetWidth(50);
    placement.SetHeight(30);
    placement.SetHorizontalMargin(7);
    placement.SetVerticalMargin(3);
    placement.SetHorizontalAlignment(alignment);
    placement.SetVerticalAlignment(alignment);
    EXPECT_EQ(placement.AlignedX(100), x) << static_cast<int>(alignment);
    EXPECT_EQ(placement.AlignedY(60), y) << static_cast<int>(alignment);
  }
  ViewPlacement wide;
  wide.SetWidth(50);
  wide.SetHorizontalAlignment(Alignment::Centre);
  EXPECT_EQ(wide.AlignedX(40), -5);
}

TEST(ViewPlacement, StandsWhereItsOriginPutsItAndShiftsInsideAClip) {
  ViewPlacement placement;
  placement.SetX(5);
  placement.SetY(-3);
  placement.SetWidth(20);
  placement.SetHeight(10);
  EXPECT_EQ(placement.PlaceOn({100, 200}), (gfx::Point{105, 197}));
  EXPECT_EQ(placement.bounds(), (gfx::Rect{0, 0, 20, 10}));  // Until it is placed on the screen.

  const gfx::Rect clip{0, 0, 100, 100};
  const struct {
    gfx::Point screen_position;
    int width;
    gfx::Point shift;
  } cases[] = {
      {{10, 10}, 20, {0, 0}},  {{90, 95}, 20, {-10, -5}},
      {{-5, -8}, 20, {5, 8}},  {{-10, 0}, 200, {10, 0}},  // Too wide to fit: the left edge wins.
      {{50, 0}, 60, {-10, 0}},
  };
  for (const auto& [screen_position, width, shift] : cases) {
    placement.SetScreenPosition(screen_position);
    placement.SetWidth(width);
    EXPECT_EQ(placement.bounds().TopLeft(), screen_position);
    EXPECT_EQ(placement.ShiftInside(clip), shift) << screen_position.x << "," << screen_position.y;
  }
}

}  // namespace
}  // namespace ui
