#include "ui/runtime/view/view_looks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ui {
namespace {

// Writes down what the looks ask of their view: r(edraw), i(nvalidate) with the alpha at that
// moment, s(napshot dropped), b(lur started).
struct Owner : ViewLooks::Owner {
  void Redraw() override { log += "r "; }
  void Invalidate() override { log += "i" + std::to_string(looks->alpha()) + " "; }
  void DropSnapshot() override { log += "s "; }
  void StartBlurringBackground() override { log += "b "; }

  const ViewLooks* looks = nullptr;
  std::string log;
};

TEST(ViewLooks, EachChangeAsksForWhatItMeansForTheScreen) {
  constexpr gfx::ColourMatrix kGrey{};
  const struct {
    std::function<void(ViewLooks&)> change;
    std::string log;
    bool drawable;
  } cases[] = {
      // What changes how the surfaces are put together recomposes the old area and the new one,
      // and nothing when the value stays.
      {[](ViewLooks& l) { l.SetAlpha(128); }, "i255 i128 ", false},
      {[](ViewLooks& l) { l.SetAlpha(255); }, "", false},
      {[](ViewLooks& l) { l.SetRotation(90); }, "i255 i255 ", false},
      {[](ViewLooks& l) {
         l.SetRotationCentre({0, 0});
       },
       "", false},
      {[](ViewLooks& l) { l.SetShadowSize(4); }, "i255 i255 ", false},
      {[](ViewLooks& l) { l.SetBlurBackground(true); }, "b i255 i255 ", false},
      {[](ViewLooks& l) { l.SetBlurBackground(false); }, "", false},
      {[](ViewLooks& l) { l.SetSnapshotMode(true); }, "s i255 i255 ", false},
      {[](ViewLooks& l) { l.SetSnapshotMode(false); }, "s ", false},
      {[&](ViewLooks& l) { l.SetColourMatrix(&kGrey); }, "s i255 ", false},
      // Clipping also changes what is painted, so it is repainted even when it stays.
      {[](ViewLooks& l) { l.SetClipChildren(true); }, "i255 i255 r ", false},
      {[](ViewLooks& l) { l.SetClipChildren(false); }, "r ", false},
      // What is painted on the surface: a colour or a pass turned on makes the view drawable.
      {[](ViewLooks& l) { l.SetBackgroundColour(gfx::kTransparent); }, "r ", true},
      {[](ViewLooks& l) { l.SetForegroundColour(0xFF102030); }, "r ", true},
      {[](ViewLooks& l) { l.SetFramePass(true); }, "r ", true},
      {[](ViewLooks& l) { l.SetDrawImage(true); }, "r ", true},
      {[](ViewLooks& l) { l.SetShadowPass(false); }, "r ", false},
      {[](ViewLooks& l) { l.SetImage(nullptr); }, "r ", false},
      {[](ViewLooks& l) { l.SetScale(2); }, "r ", false},
      // Settings that the next paint reads.
      {[](ViewLooks& l) { l.SetBlurStyle(gfx::BlurStyle::Outer); }, "", false},
      {[](ViewLooks& l) { l.SetOpaqueSurface(true); }, "", false},
      {[](ViewLooks& l) { l.SetKeepSurfaceContents(true); }, "", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Owner owner;
    ViewLooks looks(owner);
    owner.looks = &looks;
    cases[i].change(looks);
    EXPECT_EQ(owner.log, cases[i].log) << "case " << i;
    EXPECT_EQ(looks.IsDrawable(), cases[i].drawable) << "case " << i;
  }
}

TEST(ViewLooks, ARotationCoversWhereItTakesTheAreaAboutItsCentre) {
  Owner owner;
  ViewLooks looks(owner);
  owner.looks = &looks;
  const gfx::Rect area{100, 100, 120, 110};
  EXPECT_EQ(looks.Rotate(area, {100, 100}), area);
  looks.SetRotation(90);
  looks.SetRotationCentre({10, 5});
  EXPECT_EQ(looks.Rotate({}, {100, 100}), gfx::Rect{});
  // Turned about (110, 105), and a pixel wider all round for the smoothing.
  const gfx::Rect turned = looks.Rotate(area, {100, 100});
  EXPECT_EQ(turned.Centre(), (gfx::Point{110, 105}));
  EXPECT_GE(turned.Width(), 12);
  EXPECT_LE(turned.Width(), 13);
  EXPECT_GE(turned.Height(), 22);
  EXPECT_LE(turned.Height(), 23);
  // The centre counts from the view's top left on the screen.
  EXPECT_EQ(looks.Rotate({0, 0, 20, 10}, {0, 0}).Centre(), (gfx::Point{10, 5}));
  EXPECT_EQ(looks.Rotate(area, {0, 0}).Centre(), (gfx::Point{-90, 105}));
}

}  // namespace
}  // namespace ui
