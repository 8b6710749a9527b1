#include <algorithm>
#include <random>

#include "gfx/canvas.h"
#include "tests/host/ui_runtime/ui_fixture.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/surface.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/elements/decoration_painter.h"

namespace ui {
namespace {

constexpr gfx::Colour kRed = 0xFFFF0000;
constexpr gfx::Colour kBlue = 0xFF0000FF;

class Composition : public UiFixture {
 protected:
  std::vector<gfx::Rect> TakeWrites() {
    Draw();
    std::vector<gfx::Rect> rects;
    for (const auto& area : std::exchange(machine.display().writes, {})) {
      rects.push_back(gfx::Rect::FromSize(area.x, area.y, area.width, area.height));
    }
    return rects;
  }
};

// Views that come, go and change at random on a small screen.
class Scramble {
 public:
  explicit Scramble(unsigned seed) : random_(seed) {}

  void ChangeSomething() {
    std::erase(views_, nullptr);
    if (views_.size() < 12) return AddView();
    View& view = *views_[Below(views_.size())];
    static constexpr gfx::ColourMatrix kGreen{0, 0, 0, 0, 0, 1, 0, 1, 0, 9,
                                              0, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::function<void()> changes[] = {
        [&] { view.SetPosition(Below(200) - 60, Below(160) - 50); },
        [&] { view.SetX(view.x() + Below(9) - 4); },
        [&] { view.SetSize(Below(120), Below(100)); },
        [&] { view.SetVisible(Below(4) != 0); },
        [&] { view.looks().SetAlpha(Below(2) ? gfx::kOpaque : Below(256)); },
        [&] { view.looks().SetRotation(Below(2) ? 0 : Below(24) * 15); },
        [&] {
          view.looks().SetRotationCentre({Below(60), Below(60)});
        },
        [&] { view.looks().SetBackgroundColour(AnyColour()); },
        [&] { view.looks().SetClipChildren(Below(2)); },
        [&] { view.looks().SetSnapshotMode(Below(3) == 0); },
        [&] { view.looks().SetColourMatrix(Below(3) ? nullptr : &kGreen); },
        [&] { view.looks().SetBlurBackground(Below(20) == 0); },
        [&] { view.Raise(); },
        [&] { view.Lower(); },
        [&] { view.RemoveFromParent(); },
    };
    changes[Below(std::size(changes))]();
  }

 private:
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  gfx::Colour AnyColour() {
    return gfx::WithAlpha(random_(), std::array<uint8_t, 3>{0, 150, gfx::kOpaque}[Below(3)]);
  }

  void AddView() {
    const bool nested = !views_.empty() && Below(3) != 0;
    View& parent = nested ? *views_[Below(views_.size())] : ActiveDesktop().ChildHost();
    TextElement& text = Create<TextElement>(parent);
    text.SetText(u"Wq");
    View& view = text.view();
    view.SetPosition(Below(nested ? 60 : 200) - 20, Below(nested ? 60 : 150) - 20);
    view.SetSize(20 + Below(100), 20 + Below(80));
    view.looks().SetForegroundColour(gfx::kWhite);
    view.looks().SetBackgroundColour(AnyColour());
    views_.push_back(&view);
  }

  std::mt19937 random_;
  std::vector<Weak<View>> views_;
};

TEST_F(Composition, TheScreenDrawnBitByBitEqualsAFullRedraw) {
  machine.display().SetModes({{240, 180}}, 0);
  TheGraphicsScreen().Attach(*TheGraphicsScreen().output());
  for (const unsigned seed : {1, 2, 3, 4, 5, 147}) {
    ASSERT_EQ(CreateDesktop(), Status::Success);
    Scramble scramble(seed);
    for (int step = 0; step < 150; ++step) {
      for (int change = 0; change <= step % 3; ++change) scramble.ChangeSomething();
      const Ref<gfx::Bitmap> incremental = Screenshot();
      if (step % 5 != 0) continue;

      ActiveDesktop().root_view().FreeSurfaces();
      ActiveDesktop().root_view().Redraw();
      Windows().InvalidateScreen();
      ASSERT_EQ(DifferingArea(*incremental, *Screenshot()), gfx::Rect{})
          << "seed " << seed << ", step " << step;
    }
  }
}

// A list scrolled in a clipping window, by moving what the screen shows of it. Under the window the
// page has a stripe, and later a text; over it lies a translucent view; later one row is placed
// from the page; and between the steps other things change.
TEST_F(Composition, AScrolledWindowShowsWhatAFullRedrawShows) {
  machine.display().SetModes({{240, 180}}, 0);
  TheGraphicsScreen().Attach(*TheGraphicsScreen().output());
  ASSERT_EQ(CreateDesktop(), Status::Success);
  TextElement& page_text = Create<TextElement>(Content());
  page_text.Style().vertical_alignment = Alignment::Start;
  page_text.SetText(u"Wq");
  View& page = page_text.view();
  page.SetSize(240, 180);
  page.looks().SetBackgroundColour(kBlue);
  page.looks().SetForegroundColour(gfx::kWhite);
  AddView(page, {30, 0, 40, 180}, kRed);
  View& window = AddView(page, {20, 30, 180, 150});
  window.looks().SetClipChildren(true);
  View& thumb = AddView(window, {150, 0, 155, 40}, gfx::kWhite);
  View& list = AddView(window, {0, 0, 170, 400});
  std::vector<View*> rows;
  for (int row = 0; row < 10; ++row) {
    TextElement& element = Create<TextElement>(list);
    element.SetText(u"Wq");
    View& text = element.view();
    text.SetPosition(4 + row * 3, row * 40);
    text.SetSize(120, 30);
    text.looks().SetForegroundColour(gfx::kWhite);
    if (row % 3 == 0) text.looks().SetBackgroundColour(0x80FFFF00);
    rows.push_back(&text);
  }
  View& glass = AddView(page, {100, 100, 200, 170}, 0x8000FF00);

  std::mt19937 random(7);
  const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
  for (int step = 0; step < 120; ++step) {
    if (step == 60) rows[1]->SetOriginView(&page);  // It stays where it is when the list moves.
    if (step == 80) page_text.SetText(u"Wq\nWq\nWq\nWq\nWq");
    switch (step % 6) {
      case 1:
        thumb.SetY(-list.y() / 3);
        break;
      case 2:
        glass.SetPosition(below(200), below(150));
        break;
      case 3:
        rows[below(rows.size())]->looks().SetForegroundColour(0xFF000000 | random());
        break;
      case 4:
        list.SetY(std::min(list.y() + 7, 0));
        break;
      case 5:
        list.SetX(-below(11));
        break;
    }
    // What changed before is still to be composed, and moves along.
    const int reach = step % 17 == 0 ? 300 : 20;  // Now and then further than the window is high.
    list.SetY(std::clamp(list.y() + below(2 * reach + 1) - reach, -250, 0));
    const Ref<gfx::Bitmap> scrolled = Screenshot();
    ActiveDesktop().root_view().FreeSurfaces();
    ActiveDesktop().root_view().Redraw();
    Windows().InvalidateScreen();
    ASSERT_EQ(DifferingArea(*scrolled, *Screenshot()), gfx::Rect{}) << "step " << step;
  }
}

TEST_F(Composition, ThePointerLeavesNoTrailAndCostsOnlySmallRectangles) {
  AddView(AddView(Content(), {0, 0, 1024, 768}, kBlue), {400, 300, 700, 500}, 0x80FF0000);
  const Ref<gfx::Bitmap> before = Screenshot();
  const gfx::Point tip = AreaOfColour(*before, before->Bounds(), 0xFFE8ECF1).TopLeft();
  EXPECT_TRUE((gfx::Rect{512, 384, 516, 388}).Contains(tip));
  TakeWrites();

  for (int x = 0; x < 1024; x += 93) MovePointer({x, x * 3 / 4});
  ActiveDesktop().cursor().SetShape(CursorShape::OverItem);
  MovePointer({512, 384});
  EXPECT_NE(DifferingArea(*before, *Screenshot()), gfx::Rect{});
  ActiveDesktop().cursor().SetShape(CursorShape::Arrow);
  EXPECT_EQ(DifferingArea(*before, *Screenshot()), gfx::Rect{});
  for (const gfx::Rect& rect : TakeWrites()) EXPECT_LE(rect.Width() * rect.Height(), 64 * 64);

  RunFor(300);
  EXPECT_EQ(TakeWrites(), std::vector<gfx::Rect>{});
}

TEST_F(Composition, DirtyRectanglesMergeUntilDisjointAndCollapseWhenMany) {
  TakeWrites();
  for (const gfx::Rect& rect : {gfx::Rect{0, 0, 10, 10},
                                {20, 8, 30, 30},
                                {0, 25, 5, 40},
                                {9, 5, 21, 6},
                                {100, 100, 110, 110},
                                {2000, 0, 2010, 10}}) {
    Windows().InvalidateViewRect(Content(), rect);
  }
  EXPECT_EQ(TakeWrites(), (std::vector<gfx::Rect>{{0, 0, 30, 40}, {100, 100, 110, 110}}));

  for (int i = 0; i < 41; ++i) Windows().InvalidateViewRect(Content(), {2 * i, 0, 2 * i + 1, 1});
  EXPECT_EQ(TakeWrites(), std::vector{Content().bounds()});
}

TEST_F(Composition, AlphaMultipliesAndClipsAndRotationsReachTheSubtree) {
  View& parent = AddView(Content(), {100, 100, 200, 200});
  View& child = AddView(parent, {50, 0, 150, 20}, kRed);
  const auto red_area = [&] { return AreaOfColour(*Screenshot(), {0, 0, 300, 300}, kRed); };
  EXPECT_EQ(red_area(), (gfx::Rect{150, 100, 250, 120}));
  parent.looks().SetClipChildren(true);
  EXPECT_EQ(red_area(), (gfx::Rect{150, 100, 200, 120}));
  parent.looks().SetRotationCentre({50, 50});
  parent.looks().SetRotation(90);
  EXPECT_EQ(red_area(), (gfx::Rect{180, 150, 200, 200}));

  parent.looks().SetAlpha(128);
  child.looks().SetAlpha(128);
  for (const bool snapshot : {false, true}) {
    parent.looks().SetSnapshotMode(snapshot);
    EXPECT_EQ(PixelAt({190, 170}), 0xFF400000);
  }
}

TEST_F(Composition, ASurfaceCanBeScaledKeptAndDeclaredOpaque) {
  AddView(Content(), {0, 0, 100, 100}, kBlue);
  View& view =
      Create<DecorationPainter>(Content(), DecorationStyle::Band, Orientation::Horizontal).view();
  view.SetSize(40, 40);
  view.looks().SetForegroundColour(kRed);
  view.looks().SetScale(0.5);
  EXPECT_EQ(AreaOfColour(*Screenshot(), view.bounds(), kRed), (gfx::Rect{0, 0, 20, 20}));

  view.looks().SetKeepSurfaceContents(true);
  view.TouchPixels().back() = gfx::kWhite;
  view.looks().SetScale(0.25);
  EXPECT_EQ(PixelAt({19, 19}), kRed);
  EXPECT_EQ(PixelAt({39, 39}), gfx::kWhite);
  EXPECT_EQ(PixelAt({30, 30}), kBlue);

  view.looks().SetShadowSize(8);
  TakeWrites();
  view.looks().SetOpaqueSurface(true);
  view.Redraw();
  EXPECT_EQ(TakeWrites(), (std::vector<gfx::Rect>{{0, 0, 48, 48}}));
  EXPECT_EQ(PixelAt({30, 30}), gfx::kBlack);

  Windows().SetNoBlit(true);
  view.SetVisible(false);
  EXPECT_EQ(TakeWrites(), std::vector<gfx::Rect>{});
  EXPECT_EQ(Windows().ScreenBitmap()->At(0, 0), kBlue);
}

TEST_F(Composition, ViewsOutOfSightGiveBackTheirSurfaces) {
  Draw();
  const uint64_t bytes_before = CountedSurface::TotalBytes();
  View& parent = AddView(Content(), {0, 0, 100, 100}, kBlue);
  AddView(parent, {0, 0, 10, 10}, kRed);
  Draw();
  EXPECT_EQ(CountedSurface::TotalBytes() - bytes_before, 40400u);

  parent.SetX(-101);
  parent.Redraw();
  Draw();
  EXPECT_EQ(CountedSurface::TotalBytes(), bytes_before);
  parent.SetX(0);
  EXPECT_EQ(PixelAt({5, 5}), kRed);
}

TEST_F(Composition, DecorationsDrawLinesAndFadingBands) {
  const struct {
    DecorationStyle style;
    Orientation orientation;
    std::array<int, 4> reds;  // Top left, top middle, top right, bottom left.
  } cases[] = {
      {DecorationStyle::Hairline, Orientation::Horizontal, {0, 0, 0, 255}},
      {DecorationStyle::Hairline, Orientation::Vertical, {0, 0, 255, 0}},
      {DecorationStyle::Band, Orientation::Horizontal, {255, 255, 255, 255}},
      {DecorationStyle::FadeFromRight, Orientation::Horizontal, {0, 64, 255, 0}},
      {DecorationStyle::FadeFromLeft, Orientation::Horizontal, {255, 128, 0, 255}},
      {DecorationStyle::FadeFromCentre, Orientation::Horizontal, {0, 255, 0, 0}},
  };
  for (const auto& [style, orientation, reds] : cases) {
    View& view = Create<DecorationPainter>(Content(), style, orientation).view();
    view.SetSize(400, 2);
    view.looks().SetForegroundColour(kRed);
    const gfx::Point points[] = {{0, 0}, {200, 0}, {399, 0}, {0, 1}};
    for (size_t i = 0; i < reds.size(); ++i)
      EXPECT_NEAR(gfx::RedOf(PixelAt(points[i])), reds[i], 3);
    view.RemoveFromParent();
  }
}

}  // namespace
}  // namespace ui
