/*
 * Drags tiles, a resizable item and a scroller, and checks where things stand during and after the
 * movement. Most tests press, move in chosen steps and release, because the order changes while
 * the pointer moves and is reported at the release. Expected positions follow from the tile sizes
 * and gaps that the fixture and the grid's attributes set.
 */
#include "tests/host/ui_widgets/containers/container_fixture.h"
#include "ui/widgets/containers/tile_grid_container.h"

namespace ui {
namespace {

class DragTest : public ContainerTest {
 protected:
  // Takes all waiting reports and keeps the last, so those sent earlier in a drag do not matter.
  // Without any it gives an empty string.
  std::string LastReport() {
    const Reports reports = TakeReports();
    return reports.empty() ? "" : reports.back();
  }
};

TEST_F(DragTest, TileTradesPlacesWithEachNeighbourThatItPasses) {
  auto& column = AddColumn(Content(), {0, 0, 200, 400}, 3);
  // One id for each tile in order: tile "1" has 7 and tile "2" has 3, which is how the report
  // below names them.
  column.SetData(std::vector<uint16_t>{0, 7, 3});
  EXPECT_EQ(column.ChildHost()->height(), 330);

  MovePointer({50, 50});
  HoldButton(Button::Left);
  // 59 pixels down takes the tile from 5 to 64 with its lower edge at 164. The next pixel brings
  // that edge to 165, the middle of tile "1", and the two trade places. The column ignores the
  // sideways part.
  MovePointer({90, 109});
  EXPECT_EQ(PositionOf(Find(u"0")), (gfx::Point{0, 64}));
  EXPECT_EQ(Find(u"1").y(), 115);
  MovePointer({90, 110});
  EXPECT_EQ(Find(u"1").y(), 5);
  column.ChildHost()->LayoutChanged();  // A refresh in mid-drag moves nothing.
  EXPECT_EQ(Find(u"0").y(), 65);
  // The tile is now at 185 and its edge at 285, past the middle of tile "2" at 275. The release
  // drops it into the last slot.
  MovePointer({90, 230});
  HoldButton(Button::None);

  EXPECT_EQ(LastReport(), "Select 7 3 0");
  EXPECT_EQ(Find(u"1").y(), 5);
  EXPECT_EQ(Find(u"2").y(), 115);
  EXPECT_EQ(PositionOf(Find(u"0")), (gfx::Point{0, 225}));
  FocusFirstItem();
  EXPECT_EQ(Walk({Key::Up, Key::Down, Key::Down, Key::Home, Key::End}), "1 2 0 1 0");
}

TEST_F(DragTest, OneJumpCarriesATileThroughALongColumnThatHasGaps) {
  auto& column = AddColumn(Content(), {0, 0, 200, 760}, 13);
  // One id more than there are tiles. The report leaves out 99 and the removed tile 2 but keeps
  // the hidden tile 1.
  column.SetData(std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99});
  ItemOf(&Find(u"1"))->SetItemState(ItemState::Hidden);
  Find(u"2").RemoveFromParent();
  // A single move jumps over all the tiles above, so one pointer event has to carry out several
  // trades.
  Drag(Find(u"6").bounds().Centre(), {50, 0}, 1);
  EXPECT_EQ(LastReport(), "Select 6 1 0 3 4 5 7 8 9 10 11 12");
  EXPECT_EQ(Find(u"6").y(), 5);

  FocusFirstItem();
  EXPECT_EQ(Walk({Key::End}), "12");
  EXPECT_EQ(Find(u"12").bounds().bottom, 750);
  column.ResetScroll();
  EXPECT_EQ(Find(u"6").placement().screen_y(), 5);
}

TEST_F(DragTest, TileThatDiesInMidDragLeavesTheColumnAtRest) {
  AddColumn(Content(), {0, 0, 200, 400}, 3);
  MovePointer({50, 50});
  HoldButton(Button::Left);
  MovePointer({50, 130});
  Find(u"0").RemoveFromParent();
  // Still pressed, but the tile that was held is gone, so this must neither drag another nor
  // scroll. The screen positions below would show either.
  MovePointer({50, 300});
  HoldButton(Button::None);
  EXPECT_EQ(Find(u"1").placement().screen_y(), 5);
  EXPECT_EQ(Find(u"2").placement().screen_y(), 115);
}

TEST_F(DragTest, GridWrapsAndSwapsOnlySideways) {
  auto& grid = Add<TileGridContainer>(Content(), {0, 0, 300, 200},
                                      {{Attribute::LayoutStartX, 10},
                                       {Attribute::LayoutStartY, 10},
                                       {Attribute::HorizontalGap, 10},
                                       {Attribute::VerticalGap, 10}});
  for (TextView text : {u"a", u"b", u"c"}) AddButton(grid, text, {0, 0, 90, 40});
  // A third tile would run from 210 to 300, right up to the grid's edge, so it wraps to y = 10 +
  // 40 + 10.
  EXPECT_EQ(PositionOf(Find(u"c")), (gfx::Point{10, 60}));

  MovePointer({50, 30});
  HoldButton(Button::Left);
  MovePointer({50, 500});
  // The pull downwards ends at 200 - 40 - 10 = 150 and trades no places, though it passes "c".
  EXPECT_EQ(Find(u"a").y(), 150);
  EXPECT_EQ(Find(u"c").y(), 60);
  // 60 pixels sideways bring the right edge of "a" to 160, past the middle of "b" at 155, so these
  // two trade.
  MovePointer({110, 30});
  HoldButton(Button::None);
  EXPECT_EQ(PositionOf(Find(u"a")), (gfx::Point{110, 10}));
  EXPECT_EQ(PositionOf(Find(u"b")), (gfx::Point{10, 10}));
  FocusFirstItem();
  EXPECT_EQ(Walk({Key::Left, Key::Right, Key::Down, Key::Right, Key::Home}), "b c a a b");
}

TEST_F(DragTest, ResizerKeepsToItsBounds) {
  auto& item = Add<SetupItem>(Content(), {100, 100, 200, 200});
  item.SetDragResize(true);
  item.drag_resizer().Bounds() = {.x = {.maximum = 120}, .y = {.minimum = 80}};
  // 50 wider and 50 lower would be 150 by 50; the bounds turn that into 120 by 80. The move after
  // the release changes nothing.
  Drag({150, 150}, {200, 100});
  EXPECT_EQ(SizeOf(item.view()), (gfx::Point{120, 80}));
  MovePointer({150, 150});
  EXPECT_EQ(SizeOf(item.view()), (gfx::Point{120, 80}));
}

TEST_F(DragTest, FlingRunsItsStoppingDistanceAndSnaps) {
  struct Case {
    double speed;
    int snap;
    int end;
  };
  // The fling slows down evenly and covers speed * speed / 2800 pixels: 1400 gives 700 in one
  // second. 646 gives 149, which snaps to 100, and 649 gives 150.4, which snaps to 200. A snap
  // step of 0 means no snapping.
  for (const Case& test :
       {Case{1400, 0, 700}, {646, 100, 100}, {649, 100, 200}, {-646, 100, -100}}) {
    View& view = Content().CreateChild();
    KineticScroller scroller(view, DragAxes::Vertical);
    scroller.SetSnapSteps({0, test.snap});
    // The sideways speed must have no effect, as the scroller is vertical; x is checked to be 0
    // below.
    scroller.Fling({300, test.speed});
    RunFor(250);
    EXPECT_NE(view.y(), test.end);
    RunFor(800);
    EXPECT_EQ(PositionOf(view), (gfx::Point{0, test.end}));

    scroller.Release();  // Without a press.
    RunFor(100);
    EXPECT_EQ(view.y(), test.end);
  }
}

}  // namespace
}  // namespace ui
