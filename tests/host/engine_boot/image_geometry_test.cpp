/*
 * Checks where a boot image lands on a 1000 by 800 screen, how a logo is fitted to it, and how
 * pixels are blended when scaled.
 */
#include "engine/boot/post/image_geometry.h"

#include <gtest/gtest.h>

namespace boot {
namespace {

constexpr Size kScreen = {1000, 800};

TEST(ImageGeometryTest, PlacesAndClips) {
  // Offsets count inwards from the chosen edge: 1000 - 100 - 10 = 890. The 1200-wide image loses
  // 100 columns on each side. An unknown placement acts as top left, and an offset that wraps
  // below zero skips that many columns. Centre puts the small image at 280, above the true middle
  // of 375.
  const struct {
    Size image;
    Position position;
    Rect area;
    Size skipped;
  } cases[] = {
      {{100, 50}, {Placement::BottomRight, 10, 20}, {890, 730, 100, 50}},
      {{100, 50}, {Placement::MiddleLeft, 10, 20}, {10, 375, 100, 50}},
      {{100, 50}, {Placement::Centre}, {450, 280, 100, 50}},
      {{500, 50}, {Placement::Centre}, {250, 375, 500, 50}},
      {{1200, 50}, {Placement::TopCentre, 0, 780}, {0, 780, 1000, 20}, {100, 0}},
      {{100, 50}, {static_cast<Placement>(9), size_t{0} - 10, 0}, {0, 0, 90, 50}, {10, 0}},
      {{100, 50}, {Placement::TopLeft, 1000, 0}, {0, 0, 0, 50}},
      {{100, 50}, {Placement::BottomLeft, 0, 900}, {0, 0, 100, 0}},
  };
  for (const auto& c : cases) {
    const PlacedImage placed = PlaceImage(c.image, kScreen, c.position);
    EXPECT_EQ(placed.area, c.area) << &c - cases;
    EXPECT_EQ(placed.skipped, c.skipped) << &c - cases;
  }
}

// A logo gets at most 40% of each side, here 400 by 320. The second would shrink to a height of
// 0.08, which is raised to 1.
TEST(ImageGeometryTest, ALogoKeepsItsShapeButNeverVanishes) {
  EXPECT_EQ(FitLogo({100, 200}, kScreen), (Size{160, 320}));
  EXPECT_EQ(FitLogo({5000, 1}, kScreen), (Size{400, 1}));
}

// Target pixel 1 maps to source position 0.5, so 0xC8 is halved to 0x64. Pixel 15 maps to 1.5 both
// ways, past the last source pixel, and repeats that one.
TEST(ImageGeometryTest, ScalingBlendsNeighboursAndStopsAtTheEdge) {
  const uint32_t source[] = {0x000000, 0x0000C8, 0x640000, 0x6400C8};
  uint32_t target[4 * 4] = {};
  ScaleImage(AsBytes(source), {2, 2}, AsMutableBytes(target), {4, 4});
  EXPECT_EQ(target[1], 0x000064u);
  EXPECT_EQ(target[5], 0x320064u);
  EXPECT_EQ(target[15], 0x6400C8u);
}

}  // namespace
}  // namespace boot
