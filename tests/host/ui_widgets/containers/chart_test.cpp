/*
 * Drives the fan chart with the pointer and checks its points, its pixels, its tooltip and its
 * reports; the graph, the fan icon and the gauge are fed directly. The fan chart tests share a
 * fixture that keeps a copy of the manual curve as the expected state. Points are given in plot
 * coordinates and turned into screen positions just before the pointer moves.
 */
#include "tests/host/ui_widgets/containers/container_fixture.h"
#include "ui/widgets/charts/fan_icon_item.h"
#include "ui/widgets/charts/gauge_item.h"
#include "ui/widgets/charts/graph_item.h"

namespace ui {
namespace {

class FanChartTest : public ContainerTest {
 protected:
  // Where the line passes through a point of the plot, and so where its handle's middle is.
  static gfx::Point OnScreen(gfx::Point point) { return {point.x + 110, point.y + 110}; }
  // Starts from where the point is now and not from the saved curve, so several drags can follow
  // each other.
  void DragPoint(size_t index, gfx::Point to) {
    Drag(OnScreen(chart_.Points()[index]), OnScreen(to));
  }

  FanChartItem& chart_ = AddFanChart(Content(), {100, 100});
  const ChartCurve saved_ = SampleCurves()[CurveProfile::Manual];
};

TEST_F(FanChartTest, PresetIsALineWithoutPoints) {
  chart_.SetMode(CurveProfile::Standard);
  int thickness = 0;
  // Counts the curve's pixels in one column, left of the first point, to get the thickness of the
  // line.
  for (int y = 190; y < 204; ++y) thickness += PixelAt(OnScreen({30, y})) == kCurveColour;
  EXPECT_EQ(thickness, 2);
  // Points() gives the manual curve even while a preset is shown, so this presses where the handle
  // would be and expects nothing to move.
  DragPoint(2, {250, 50});
  EXPECT_EQ(chart_.Points(), saved_);
}

TEST_F(FanChartTest, DragShowsATooltipAndUndoRestores) {
  MovePointer(OnScreen(saved_[2]));
  HoldButton(Button::Left);
  MovePointer(OnScreen({198, 123}));
  // Point 1 stands at x = 198 and inner points keep 25 pixels apart, which gives 223. As 99 pixels
  // are 20 degrees, that is the 45 in the tooltip.
  EXPECT_EQ(chart_.Points()[2], (gfx::Point{223, 123}));
  EXPECT_TRUE(IsTextShown(u"Temperature: 45   \nFan Power Duty: 50%"));
  // Throws away the reports of the drag, so that what is left below comes from the release alone.
  TakeReports();
  HoldButton(Button::None);
  EXPECT_FALSE(FindTextContaining(u"Temperature"));
  EXPECT_EQ(TakeReports(), Reports{"Select"});
  EXPECT_TRUE(chart_.IsChanged());

  chart_.RestorePoints();
  EXPECT_EQ(chart_.Points(), saved_);
  EXPECT_FALSE(chart_.IsChanged());

  // Left of the points the manual line runs at the height of point 1, so at x = 30 the live curve
  // is at 150 and the saved one still at 180.
  DragPoint(1, {150, 150});
  EXPECT_EQ(PixelAt(OnScreen({30, 150})), kCurveColour);  // The live curve, over the saved one.
  EXPECT_EQ(PixelAt(OnScreen({30, 180})), 0xff6e6e6e);
  // Saving moves the state that a restore returns to, so the dragged point now survives it.
  chart_.SavePoints();
  chart_.RestorePoints();
  EXPECT_EQ(chart_.Points()[1], (gfx::Point{150, 150}));
}

TEST_F(FanChartTest, TooltipGoesWithAChartDestroyedInMidDrag) {
  MovePointer(OnScreen(saved_[2]));
  HoldButton(Button::Left);
  MovePointer(OnScreen({198, 123}));
  ASSERT_TRUE(FindTextContaining(u"Temperature"));
  // The button is still down, so no release comes to take the tooltip away. chart_ must not be
  // used from here on.
  chart_.view().RemoveFromParent();
  RunFor(100);
  EXPECT_FALSE(FindTextContaining(u"Temperature"));
}

TEST_F(FanChartTest, CurveStaysValid) {
  struct Case {
    size_t point;
    gfx::Point to;
    std::array<gfx::Point, 3> inner;
  };
  // A dragged point stops 25 pixels short of an inner neighbour, as in 297 - 25 = 272, but may
  // reach the x of an end point. In height it pushes the inner points along: lifting point 1 to 60
  // lifts points 2 and 3 as well. The end points stay put.
  for (const Case& test :
       std::initializer_list<Case>{{1, {0, 240}, {{{99, 200}, {297, 140}, {396, 100}}}},
                                   {1, {480, 60}, {{{272, 60}, {297, 60}, {396, 60}}}},
                                   {2, {480, -50}, {{{198, 180}, {371, 0}, {396, 0}}}},
                                   {3, {0, 190}, {{{198, 190}, {297, 190}, {322, 190}}}},
                                   {3, {600, 100}, {{{198, 180}, {297, 140}, {495, 100}}}}}) {
    DragPoint(test.point, test.to);
    EXPECT_EQ(chart_.Points(),
              (ChartCurve{saved_[0], test.inner[0], test.inner[1], test.inner[2], saved_[4]}));
    chart_.RestorePoints();
  }
}

using ChartTest = ContainerTest;

TEST_F(ChartTest, GraphScrollsItsSamplesAndTicks) {
  const GraphOptions options{.full_scale = 100};
  auto& graph = Add<GraphItem>(Content(), {0, 0, 200, 80},
                               {{Attribute::GraphOptions, &options}, {Attribute::TickPeriod, 1}});
  // The newest sample is at the right edge and each takes one pixel, so the 30 cover x = 170 to
  // 199. The first ten are cut off at full scale; the others, 50 of 100, reach half of the 80
  // pixels, between y = 35 and 45.
  for (int i = 0; i < 30; ++i) graph.PushSample(i < 10 ? 65535 : 50);
  EXPECT_EQ(PixelAt({160, 70}), gfx::kBlack);
  EXPECT_NE(PixelAt({175, 5}), gfx::kBlack);
  EXPECT_EQ(PixelAt({190, 35}), gfx::kBlack);
  EXPECT_NE(PixelAt({190, 45}), gfx::kBlack);
  RunFor(150);
  EXPECT_THAT(TakeReports(), testing::Contains("Tick"));
}

TEST_F(ChartTest, FanIconStepsThroughItsFlipBooks) {
  auto& fan = Make<FanIconItem>(Content(), theme::kFanIconStyle);
  std::vector<int> shown;
  on_report_ = [&](ChangeEvent& event) {
    if (event.kind != ChangeKind::Tick) return;
    const uint64_t step = event.value.AsNumber().value_or(0);
    // Noted before the switches below, so step 8 still shows a slow image and step 13 is the last
    // entry.
    shown.push_back(fan.ShownImage());
    if (step == 8) fan.SetMode(FanIconMode::Fast);
    if (step == 13) fan.SetSpinning(false);
  };
  fan.SetMode(FanIconMode::Slow);
  fan.SetSpinning(true);
  RunFor(1000);
  EXPECT_THAT(shown, testing::ElementsAre(1854, 1853, 1852, 1851, 1850, 1849, 1848, 1847, 1842,
                                          1841, 1840, 1839, 1844));
}

TEST_F(ChartTest, GaugeTurnsItsNeedlesAndSurvivesAnEmptyScale) {
  auto& gauge = Make<GaugeItem>(Content(), theme::kGaugeStyle,
                                {{Attribute::StartAngle, 0}, {Attribute::EndAngle, 270}});
  Update(gauge, {ValueType::U64, 450});
  // 225 is 90 plus 135, half of the 270 degree sweep. The 90 alone is what remains below, where
  // the sweep is zero.
  EXPECT_EQ(gauge.needle_angle(), 225);
  Draw();
  EXPECT_TRUE(IsTextShown(u"450"));

  // The end angle now equals the start angle, which leaves a scale without any sweep to divide by
  // or to turn through.
  Bind(gauge, {}, {{Attribute::EndAngle, 0}});
  gauge.SetData({});
  gauge.SetLegend(u"RPM");
  Draw();
  EXPECT_EQ(gauge.needle_angle(), 90);
}

}  // namespace
}  // namespace ui
