/*
 * Checks how lists and item rows scroll, lay out their children and move the focus. The list tests
 * share a list at {100, 50} whose strip of rows slides up behind the viewport, so the scroll
 * offset is the strip's negated y. Scrolling takes time, so a test settles before it reads the
 * offset, and Walk does so by itself. With the default 30 rows of 30 pixels in a height of 300,
 * the offset ends at 900 - 300 = 600.
 */
#include "tests/host/ui_widgets/containers/container_fixture.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/controls/label_item.h"

namespace ui {
namespace {

class VerticalListTest : public ContainerTest {
 protected:
  // The default height shows ten whole rows. Focus starts on row 0, and any scrolling this causes
  // is over before the test goes on.
  void Build(int rows, int height = 300) {
    list_ = &AddList(Content(), gfx::Rect::FromSize(100, 50, 400, height), rows);
    FocusFirstItem();
    Settle();
  }
  View& Strip() { return *list_->ChildHost(); }
  int Scrolled() { return -Strip().y(); }

  VerticalListContainer* list_ = nullptr;
};

TEST_F(VerticalListTest, StepsByRowsAndShowsTheWholeRow) {
  Build(30);
  EXPECT_EQ(Walk({Key::Up, Key::Down, Key::Tab.With(efi::kLeftShift)}), "0 1 1");
  // Nine notches take the focus from row 1 to row 10, which ends at 330, so the list scrolls by
  // the one row that was missing.
  TurnWheel(-9);
  Settle();
  EXPECT_EQ(Focused(), "10");
  EXPECT_EQ(Scrolled(), kRowHeight);

  EXPECT_EQ(Walk({Key::End, Key::Down}), "29 29");
  EXPECT_EQ(Scrolled(), 600);
  EXPECT_EQ(Walk({Key::Home}), "0");
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(VerticalListTest, PagesStopExactlyAtTheEnds) {
  Build(19, 290);  // The edge cuts a row, which shortens the page to 270.
  EXPECT_EQ(Walk({Key::PageUp, Key::PageDown}), "0 9");
  EXPECT_EQ(Scrolled(), 270);
  EXPECT_EQ(Walk({Key::PageDown, Key::Down, Key::PageDown}), "10 11 11");
  // 570 - 290 = 280, just 10 pixels beyond the first page, so the second page is cut short.
  EXPECT_EQ(Scrolled(), 19 * kRowHeight - 290);
  EXPECT_EQ(Walk({Key::PageUp, Key::PageUp}), "1 0");
  EXPECT_EQ(Scrolled(), 0);
}

// Rows that an edge cuts are not drawn, so none shows cut in half; they still take the focus.
TEST_F(VerticalListTest, WithWholeRowsOnlyARowThatAnEdgeCutsIsNotDrawn) {
  Build(19, 290);
  // One character for each row in child order, with '-' for a row that is faded out completely.
  const auto alphas = [&] {
    std::string shown;
    for (const View& row : Strip().Children()) shown += row.looks().alpha() == 0 ? '-' : '#';
    return shown;
  };
  EXPECT_EQ(alphas(), std::string(19, '#'));
  list_->viewport().SetWholeRowsOnly(true);
  // Nine rows fit whole and the edge at 290 cuts row 9, from 270 to 300. Rows wholly outside keep
  // their alpha, as no edge cuts them.
  const int shown = 290 / kRowHeight;
  EXPECT_EQ(alphas(), std::string(shown, '#') + "-" + std::string(18 - shown, '#'));

  EXPECT_EQ(Walk({Key::End}), "18");
  // At the offset 280 it is the upper edge that cuts row 9, while rows 10 to 18 fit.
  EXPECT_EQ(alphas(), std::string(18 - shown, '#') + "-" + std::string(shown, '#'));
  list_->viewport().SetWholeRowsOnly(false);
  EXPECT_EQ(alphas(), std::string(19, '#'));
}

TEST_F(VerticalListTest, PagesOverARowTallerThanTheList) {
  Build(2, 100);
  // The content is now 350 + 30 = 380 high, which leaves 280 to scroll. Pages of 100 pass through
  // the tall row, and the third has only 80 left.
  Strip().first_child()->SetHeight(350);
  for (int expected : {100, 200, 280, 280}) {
    Press(Key::PageDown);
    EXPECT_EQ(Scrolled(), expected);
  }
  Press(Key::PageUp);
  EXPECT_LT(Scrolled(), 280);
}

TEST_F(VerticalListTest, ThumbShowsThePlaceAndScrollsWhenDragged) {
  Build(30);
  // The thumb takes the visible share of the height: 300 * 300 / 900 = 100. In screen coordinates
  // it covers x = 490 to 492, so the drag below grabs its middle column.
  EXPECT_EQ(list_->viewport().Thumb(), (gfx::Rect{390, 0, 393, 100}));
  Drag({491, 60}, {491, 60 + 76});
  Settle();
  EXPECT_EQ(Scrolled(), 900 * 76 / 456);

  Walk({Key::End});
  // At the end the thumb covers y = 250 to 349 on the screen. These are two opposite corners, and
  // the points after them lie just outside.
  for (gfx::Point inside : {gfx::Point{490, 250}, {492, 349}}) {
    EXPECT_EQ(PixelAt(inside), gfx::kWhite);
  }
  for (gfx::Point outside : {gfx::Point{490, 249}, {489, 300}, {493, 300}}) {
    EXPECT_NE(PixelAt(outside), gfx::kWhite);
  }
}

TEST_F(VerticalListTest, DragsAndFlingsStayWithinTheContent) {
  Build(30);
  Drag({300, 300}, {300, 260});
  Settle();
  EXPECT_EQ(Scrolled(), 40) << "four moves are too few for a fling";
  // The same distance in five moves is enough for a fling, which carries the list beyond the 40 +
  // 40 pixels of the two drags.
  Drag({300, 300}, {300, 260}, 5);
  Settle();
  EXPECT_GT(Scrolled(), 80);
  Drag({300, 340}, {300, 40}, 5);
  Settle();
  EXPECT_EQ(Scrolled(), 600);

  // One pixel less than the content, so the old offset of 600 is cut back to 1, and a further drag
  // cannot exceed that.
  list_->view().SetHeight(899);
  Draw();
  EXPECT_EQ(Scrolled(), 1);
  Drag({300, 600}, {300, 100});
  EXPECT_EQ(Scrolled(), 1);
}

TEST_F(VerticalListTest, LetsGoWhenThePressedRowDies) {
  Build(30);
  MovePointer({300, 300});
  HoldButton(Button::Left);
  // The pointer is 250 pixels down the list, on row 8. ChildHolding turns the button into the row
  // around it, so the whole pressed row goes.
  ChildHolding(Strip(), &Find(u"8"))->RemoveFromParent();
  HoldButton(Button::None);
  MovePointer({300, 100});
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(VerticalListTest, HiddenRemovedAndRaisedRowsLeaveNoGaps) {
  Build(12);
  Walk({Key::End, Key::Up});
  const auto row = [this](TextView text) { return ChildHolding(Strip(), &Find(text)); };
  // Raising makes row 0 the last child, so from here on child order and row order differ. The
  // layout must still put it at the top.
  row(u"0")->Raise();
  row(u"1")->RemoveFromParent();
  ItemOf(row(u"2"))->SetItemState(ItemState::Hidden);
  ItemOf(row(u"11"))->SetItemState(ItemState::Hidden);
  EXPECT_EQ(row(u"0")->y(), 0);
  EXPECT_EQ(row(u"3")->y(), kRowHeight);
  // Of 12 rows one is removed and two are hidden, which leaves nine.
  EXPECT_EQ(Strip().height(), 9 * kRowHeight);

  // Rearranging brings the child order back in line with the rows.
  Find(u"0").PostNotify(Notify::Rearrange);
  EXPECT_EQ(Strip().first_child(), row(u"0"));
  // Row 11 is hidden, so Down stays on 10, and from row 0 it passes over the missing 1 and 2.
  EXPECT_EQ(Walk({Key::Down, Key::Home, Key::Down}), "10 0 3");
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(VerticalListTest, ScrollsOnRequestWithoutMovingTheFocus) {
  Build(30);
  list_->view().OnKey(ActionKind::ScrollToEnd);
  Settle();
  EXPECT_EQ(Scrolled(), 600);
  EXPECT_EQ(Focused(), "0");
  // The list's own focus chain now ends at the last row, although the real focus is still on row
  // 0.
  EXPECT_EQ(&EndOfFocusChain(list_->view()), &Find(u"29"));

  SetCurrentHotView(&Find(u"4"));
  Find(u"4").PostNotify(Notify::ScrollIntoView);
  // Coming from further down, the list scrolls just far enough to bring row 4 to its upper edge.
  EXPECT_EQ(Scrolled(), 4 * kRowHeight);
}

using ItemRowTest = ContainerTest;

TEST_F(ItemRowTest, FlowsAroundPinnedItemsAndFitsItsHeight) {
  auto& row = Add<ItemRowContainer>(Content(), {0, 0, 250, 10},
                                    {{Attribute::FitHeight, true},
                                     {Attribute::LayoutStartX, 10},
                                     {Attribute::LayoutStartY, 2},
                                     {Attribute::HorizontalGap, 5},
                                     {Attribute::VerticalGap, 4}});
  for (TextView text : {u"a", u"b", u"c"}) AddButton(row, text, {0, 0, 100, 20});
  Draw();
  // "b" follows at 10 + 100 + 5. "c" would end at 320, beyond the width of 250, so it wraps to y =
  // 2 + 20 + 4. The height fits as 26 + 20 + 2 = 48, whatever was given.
  EXPECT_EQ(PositionOf(Find(u"b")), (gfx::Point{115, 2}));
  EXPECT_EQ(PositionOf(Find(u"c")), (gfx::Point{10, 26}));
  EXPECT_EQ(row.view().height(), 48);

  Make<LabelItem>(*row.ChildHost(), {},
                  {{Attribute::Pinned, true},
                   {Attribute::X, 120},
                   {Attribute::Width, 20},
                   {Attribute::Height, 20}});
  // The pinned label covers x = 120 to 140, so "b" moves behind it to 140 + 5 and, ending at 245,
  // still fits in the first line.
  EXPECT_EQ(PositionOf(Find(u"b")), (gfx::Point{145, 2}));
}

TEST_F(ItemRowTest, PacksFromTheRightAndGoesRound) {
  auto& row =
      Add<ItemRowContainer>(Content(), {0, 0, 400, 20}, {{Attribute::RowMode, RowMode::Packed}});
  for (TextView text : {u"a", u"b"}) AddButton(row, text, {0, 0, 100, 20});
  // The last item goes furthest right, ending 10 pixels before the edge, and "a" ends 15 pixels
  // before it. The arrow keys go round at both ends.
  EXPECT_EQ(Find(u"b").x(), 290);
  EXPECT_EQ(Find(u"a").x(), 175);
  FocusFirstItem();
  EXPECT_EQ(Walk({Key::Right, Key::Right, Key::Left, Key::Tab}), "b a b b");
}

TEST_F(ItemRowTest, LightsUpAndAsksForHelp) {
  AddList(Content(), {0, 0, 400, 300}, 3);
  FocusFirstItem();
  TakeReports();
  Press(Key::Down);
  EXPECT_THAT(TakeReports(), testing::IsSupersetOf({"Help 3", "Help"}));
  Hover(Find(u"2"));
  // x = 200 is to the right of the buttons, so these pixels show the rows' own backgrounds. Row 1
  // has the focus and starts at y = 30, but its highlight begins 3 pixels lower; row 2 is under
  // the pointer.
  EXPECT_EQ(PixelAt({200, 15}), gfx::kBlack);
  EXPECT_EQ(PixelAt({200, 32}), gfx::kBlack);
  EXPECT_EQ(PixelAt({200, 33}), theme::kOutline);
  EXPECT_EQ(PixelAt({200, 75}), theme::kLine);
}

}  // namespace
}  // namespace ui
