/*
 * Walks, pages and clicks through a tree of nested nodes in a list eight headers high, then tries
 * an entry that can be chosen, edited or removed. Positions are given in multiples of the header
 * height, so they count rows. Draw follows a broadcast that opens or closes the nodes, so that the
 * layout is up to date before the next key or position is checked.
 */
#include "tests/host/ui_widgets/containers/container_fixture.h"
#include "ui/widgets/controls/icon_text_item.h"

namespace ui {
namespace {

constexpr int kHeader = TreeNodeContainer::kHeaderHeight;

class TreeTest : public ContainerTest {
 protected:
  TreeTest() : list_(AddTree(Content(), {0, 0, 300, 8 * kHeader}, 20)) {
    Draw();
    FocusFirstItem();
  }
  // The result of the cast is dereferenced at once, so the text must belong to a tree node.
  static TreeNodeContainer& Node(TextView text) {
    return *ElementAs<TreeNodeContainer>(&Find(text));
  }

  VerticalListContainer& list_;
};

TEST_F(TreeTest, KeysWalkTheOpenPart) {
  // The second Up stops at the top. Right opens A but keeps the focus there; the Down after it
  // enters the children.
  EXPECT_EQ(Walk({Key::Down, Key::Up, Key::Up, Key::Right, Key::Down, Key::Down}), "B A A A A1 A2");
  EXPECT_EQ(Walk({Key::Right, Key::Down, Key::Down, Key::Down, Key::Up}), "A2 A2a A2b B A2b");
  // A, A1, A2 and A2a lie above A2b, hence four headers.
  EXPECT_EQ(Find(u"A2b").bounds().TopLeft(), (gfx::Point{40, 4 * kHeader}));
  EXPECT_EQ(Find(u"B").placement().screen_y(), 5 * kHeader);

  // A disabled node is passed over by Up and Down and gives up its room: A2 moves to kHeader,
  // where A1 was.
  Node(u"A1").SetItemState(ItemState::Disabled);
  EXPECT_EQ(Walk({Key::Up, Key::Up, Key::Up, Key::Left, Key::Right, Key::Down}), "A2a A2 A A A A2");
  EXPECT_EQ(Find(u"A2").placement().screen_y(), kHeader);
  EXPECT_EQ(Walk({Key::Up, Key::Left, Key::Down, Key::End, Key::Down}), "A A B C19 C19");
  EXPECT_EQ(Find(u"B").y(), kHeader);
}

TEST_F(TreeTest, PagesNodeByNodeAlsoFromItsButtons) {
  list_.view().BroadcastNotify(Notify::Expand);
  Draw();
  EXPECT_EQ(Walk({Key::PageDown}), "C8");
  EXPECT_EQ(list_.RoomAbove(), 8 * kHeader);
  // Only three nodes follow C16, so the next page ends at C19 and a further one stays there.
  EXPECT_EQ(Walk({Key::PageDown, Key::PageDown, Key::PageDown}), "C16 C19 C19");
  for (const char* expected : {"C4", "A2a", "A"}) {
    // Paging changes the current child, so it is fetched again in each round.
    list_.view().focus().current_child()->OnKey(ActionKind::PageUp);
    EXPECT_EQ(Focused(), expected);
  }
}

TEST_F(TreeTest, BarsAndClickZones) {
  // The pointer rests on B while A has the focus, so two bars of different colours are drawn and
  // the row below stays black.
  MovePointer({150, kHeader + 5});
  EXPECT_EQ(PixelAt({100, 0}), 0xff555555);
  EXPECT_EQ(PixelAt({100, kHeader - 1}), 0xff555555);
  EXPECT_EQ(PixelAt({100, kHeader}), 0xff333333);
  EXPECT_EQ(PixelAt({100, 2 * kHeader}), gfx::kBlack);

  // The zone that opens a node ends at x = 20; one pixel further the click leaves A closed.
  Click({21, 10});
  EXPECT_FALSE(Node(u"A").IsExpanded());
  Click({20, 10});
  EXPECT_TRUE(Node(u"A").IsExpanded());

  Click({280 - 23, kHeader + 10});
  EXPECT_EQ(TakeReports(), (Reports{"Help", "Help 3", "Help"})) << "in, out of A, into A1";
  // One pixel left of this the click only moved the focus to A1. Here it selects, with the same
  // report as Enter.
  Click({280 - 22, kHeader + 10});
  Press(Key::Enter);
  EXPECT_EQ(TakeReports(), (Reports{"Select 0", "Select 0"}));
  EXPECT_EQ(Focused(), "A1");
}

TEST_F(TreeTest, ClosingEverythingReturnsToTheTopWithOneBar) {
  list_.view().BroadcastNotify(Notify::Expand);
  Draw();
  Walk({Key::End});
  list_.view().BroadcastNotify(Notify::Collapse);
  Draw();
  // A, B and C0 to C19 still make 22 headers for eight places, so a shorter list alone would not
  // bring the scroll back to 0.
  EXPECT_EQ(list_.RoomAbove(), 0);
  EXPECT_EQ(Find(u"C0").placement().screen_y(), 2 * kHeader);
  Click(Find(u"C0"));
  EXPECT_FALSE(Node(u"A").IsHot());
}

using FavouriteTest = ContainerTest;

TEST_F(FavouriteTest, ReportsRemoveAndEdit) {
  auto& entry = Make<IconTextItem>(Content(), theme::kFavouriteStyle, {{Attribute::Width, 200}});
  Update(entry, {ValueType::Text, u"Fast Boot"});
  FocusFirstItem();
  // Three keys but two reports: one of them goes by without any.
  Press(Key::Enter, Key::F4, Key::Delete);
  EXPECT_EQ(TakeReports(), (Reports{"Select 3", "Select 0"}));
  for (Button button : {Button::Left, Button::Middle}) {
    Click({190, 10}, button);
    Click({170, 10}, button);
  }
  EXPECT_EQ(TakeReports(), (Reports{"Select 0", "Select 3", "Select 3"}));

  // The entry disappears while its own click is still being reported.
  on_report_ = [&](ChangeEvent&) { entry.view().RemoveFromParent(); };
  Click({170, 10}, Button::Middle);
  EXPECT_FALSE(IsTextShown(u"Fast Boot"));
}

}  // namespace
}  // namespace ui
