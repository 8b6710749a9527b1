/*
 * Drives pages, focus rings, strips and a sliding panel with simulated keys, pointer moves and
 * time. A test builds a small tree of named buttons, moves the focus with Walk, which gives the
 * focused text after each key, and compares that path with the expected one. TakeReports empties
 * the log as it reads it, so a bare call cuts off what came before the step under test. on_report_
 * plays the owner, which may mark an event handled or even remove the reporting view. Animations
 * are checked once in mid-course and again after their end.
 */
#include "tests/host/ui_widgets/containers/container_fixture.h"
#include "ui/widgets/containers/focus_ring_container.h"
#include "ui/widgets/containers/horizontal_list_container.h"
#include "ui/widgets/containers/setup_page_container.h"
#include "ui/widgets/containers/slide_container.h"
#include "ui/widgets/item_context.h"

namespace ui {
namespace {

constexpr gfx::Rect kScreen{0, 0, 1024, 768};
constexpr gfx::Rect kButton{0, 0, 100, 30};

// Both bounds are exclusive, so a view still at its start or already at its goal fails; only one
// under way passes.
auto Between(int low, int high) { return testing::AllOf(testing::Gt(low), testing::Lt(high)); }

using PageTest = ContainerTest;

TEST_F(PageTest, NavigationModes) {
  struct Case {
    NavigationMode mode;
    // Where Left and Up lead from the first item, then Right, Down and Tab from the last, then
    // Shift+Tab from the first, which mirrors Tab.
    const char* targets;
    // Whether the first item carries the mark while it is focused, although the page sets
    // MarksLinkedView in every case.
    bool marks_focused_item = true;
  };
  // Linear, for example, leaves the page on Left, Up, Right and Down, but its Tab stays on z and
  // its Shift+Tab on a. The last row casts a bare 9 to the enum and expects exactly what TabCycle
  // gives.
  for (const Case& test : std::initializer_list<Case>{
           {NavigationMode::Wrap, "z z a a z a"},
           {NavigationMode::Linear, "before before after after z a"},
           {NavigationMode::TabCycle, "before a after z a z", false},
           {NavigationMode::RowDownLeaves, "z a a after z a"},
           {NavigationMode::RowUpLeaves, "z before a z z a"},
           {NavigationMode::RowBothLeave, "z before a after z a"},
           {NavigationMode::ClosedRow, "a a z z z a"},
           {NavigationMode::PassThrough, "after after before before z a", false},
           {NavigationMode::EveryItem, "before z after a a z", false},
           {NavigationMode{9}, "before a after z a z", false}}) {
    auto& outer = Add<PageContainer>(Content(), kScreen);
    AddButton(outer, u"before", kButton);
    auto& page = Add<PageContainer>(
        outer.view(), kButton,
        {{Attribute::NavigationMode, test.mode}, {Attribute::MarksLinkedView, true}});
    for (TextView text : {u"a", u"z"}) AddButton(page, text, kButton);
    AddButton(outer, u"after", kButton);

    std::string targets;
    for (const auto& [start, key] : {std::pair{u"a", Key::Left},
                                     {u"a", Key::Up},
                                     {u"z", Key::Right},
                                     {u"z", Key::Down},
                                     {u"z", Key::Tab},
                                     {u"a", Key::Tab.With(efi::kLeftShift)}}) {
      // The focus is put back before each key, so that no answer depends on where the previous key
      // led.
      SetFocus(&Find(start));
      targets += (targets.empty() ? "" : " ") + Walk({key});
    }
    EXPECT_EQ(targets, test.targets) << static_cast<int>(test.mode);
    // The last key of the loop may have moved the focus away from a, and the mark is read while a
    // holds it.
    SetFocus(&Find(u"a"));
    EXPECT_EQ(Find(u"a").focus().IsMarked(), test.marks_focused_item)
        << static_cast<int>(test.mode);
    // The next case uses the same four texts, so the old page must go or Find would have two
    // candidates for each.
    outer.view().RemoveFromParent();
  }
}

// Tab on a screen of groups visits each item from a group's first, whichever of them was focused
// last, and skips what is hidden or disabled; Shift+Tab visits them backwards.
TEST_F(PageTest, TabOnAScreenOfGroupsReachesEveryItemInReadingOrder) {
  auto& screen = Add<PageContainer>(Content(), kScreen,
                                    {{Attribute::NavigationMode, NavigationMode::EveryItem}});
  auto& cards = Add<PageContainer>(screen.view(), kScreen);
  auto& left = Add<PageContainer>(cards.view(), kButton);
  for (TextView text : {u"a", u"b"}) AddButton(left, text, kButton);
  auto& right = Add<PageContainer>(cards.view(), kButton);
  AddButton(right, u"off", kButton).view().focus().SetEnabled(false);
  AddButton(right, u"hidden", kButton).view().SetVisible(false);
  AddButton(right, u"c", kButton);
  AddButton(screen, u"footer", kButton);

  // Makes b the item last focused in its group. A Tab that honoured this memory would go from the
  // footer to b instead of a.
  SetFocus(&Find(u"b"));
  SetFocus(&Find(u"footer"));
  EXPECT_EQ(Walk({Key::Tab, Key::Tab, Key::Tab, Key::Tab}), "a b c footer");
  // From the footer, Up goes back into the cards, where the focus was last.
  EXPECT_EQ(Walk({Key::Up, Key::Down, Key::Down}), "c footer c");
  const Key shift_tab = Key::Tab.With(efi::kLeftShift);
  // The walk above ended on c, so the third Shift+Tab passes the top of the screen and comes round
  // to the footer.
  EXPECT_EQ(Walk({shift_tab, shift_tab, shift_tab, shift_tab}), "b a footer c");
}

TEST_F(PageTest, ActionsSkipDisabledEndsAndTheRestGoToTheOwner) {
  auto& page = Add<FocusRingContainer>(Content(), kScreen);
  for (TextView text : {u"off", u"a", u"b", u"off too"}) {
    // The length of the text picks the state: a and b stay enabled, while the longer texts at both
    // ends are disabled.
    Update(AddButton(page, text, kButton), {ValueType::Text, Text(text)},
           text.size() > 1 ? ItemState::Disabled : ItemState::Normal);
  }
  FocusFirstItem();
  EXPECT_EQ(Walk({Key::Up, Key::Tab, Key::Right, Key::Down}), "b a b a");
  // The actions go straight to the page's view, not through the keyboard. End stops at b and Home
  // at a, the outermost enabled items.
  for (const auto& [action, target] : {std::pair{ActionKind::Up, "b"},
                                       {ActionKind::Down, "a"},
                                       {ActionKind::End, "b"},
                                       {ActionKind::Home, "a"}}) {
    EXPECT_TRUE(page.view().OnKey(action));
    EXPECT_EQ(Focused(), target);
  }

  TakeReports();
  // OnKey returns false because nobody marked the event handled, though the owner did get its
  // report. With the handler below, Plus returns true.
  EXPECT_FALSE(page.view().OnKey(ActionKind::Escape));
  EXPECT_EQ(TakeReports(), Reports{"Back"});
  on_report_ = [](ChangeEvent& event) { event.handled = true; };
  EXPECT_TRUE(page.view().OnKey(ActionKind::Plus));
}

TEST_F(PageTest, TicksOncePerPeriodUntilItDies) {
  auto& page = Add<FocusRingContainer>(Content(), kScreen, {{Attribute::TickPeriod, 10}});
  // The period is given a second time here, yet two reports are expected below, not four.
  Bind(page, {}, {{Attribute::TickPeriod, 10}});
  RunFor(2050);
  EXPECT_EQ(TakeReports(), (Reports{"Tick", "Tick"}));
  // The page is removed from within its own report. The 3000 that follow would have room for
  // further ticks, but none may come.
  on_report_ = [&](ChangeEvent&) { page.view().RemoveFromParent(); };
  RunFor(3000);
  EXPECT_EQ(TakeReports(), Reports{"Tick"});
}

TEST_F(PageTest, RapidTransitionsLeaveOnePageInItsPlace) {
  constexpr gfx::Rect kPlace{40, 100, 240, 200};
  PageContainer* shown = &Add<PageContainer>(Content(), kPlace);
  PageContainer* other = &Add<PageContainer>(Content(), kPlace);
  for (int change = 0; change < 5; ++change) {
    std::swap(shown, other);
    // The previous change was cut off after 200, so both pages are told that it ended before they
    // swap roles and start anew.
    shown->OnTransitionEnded();
    other->OnTransitionEnded();
    shown->view().SetVisible(true);
    other->StartTransition(PageTransition::FadeOut);
    shown->StartTransition();
    // Too short for the transition to finish: the incoming page is still between 40 and 240, one
    // page width to the right of its place.
    RunFor(200);
    EXPECT_FALSE(Context().page_idle);
    EXPECT_THAT(shown->view().x(), Between(40, 240));
    EXPECT_THAT(other->view().looks().alpha(), Between(0, 255));
  }
  // Together with the 200 above this makes 420 since the last start, enough for both pages to
  // finish. The hidden one must also be back in place and opaque, ready to be shown again.
  RunFor(220);
  EXPECT_TRUE(Context().page_idle);
  EXPECT_TRUE(shown->view().IsVisible());
  EXPECT_FALSE(other->view().IsVisible());
  for (const PageContainer* page : {shown, other}) {
    EXPECT_EQ(page->view().bounds(), kPlace);
    EXPECT_EQ(page->view().looks().alpha(), gfx::kOpaque);
  }

  // A page removed in mid-transition must give page_idle back, or it would stay false with nothing
  // left to reset it.
  shown->StartTransition();
  shown->view().RemoveFromParent();
  EXPECT_TRUE(Context().page_idle);
}

class MenuStripTest : public ContainerTest {
 protected:
  // Four buttons of 100 need 400, but the strip is 250 wide, so it has to scroll. The reports
  // caused by the first focus are dropped at the end.
  void Build(bool wraps) {
    auto& frame = Add<SetupPageContainer>(Content(), kScreen);
    strip_ = &Add<HorizontalListContainer>(
        frame.view(), {0, 0, 250, 30},
        {{Attribute::ActivatesFocusedChild, true}, {Attribute::NoWrap, !wraps}});
    for (TextView text : {u"a", u"b", u"c", u"d"}) AddButton(*strip_, text, kButton);
    auto& page = Add<PageContainer>(frame.view(), {0, 40, 400, 340});
    AddList(page.view(), {0, 0, 400, 300}, 2);
    FocusFirstItem();
    TakeReports();
  }

  // Null until Build has run, so a test calls Build before it uses the strip.
  SetupItem* strip_ = nullptr;
};

TEST_F(MenuStripTest, WrapsScrollsAndActivates) {
  Build(true);
  EXPECT_EQ(Walk({Key::Left}), "d");
  // The right edge of d is at 400, and 250 - 400 = -150 brings it flush with the strip's end.
  EXPECT_EQ(strip_->ChildHost()->x(), -150);
  // ActivatesFocusedChild makes the mere arrival of the focus a selection; Enter was not pressed.
  EXPECT_THAT(TakeReports(), testing::Contains(testing::StartsWith("Select")));
  EXPECT_EQ(Walk({Key::Right}), "a");
  EXPECT_EQ(strip_->ChildHost()->x(), 0);
}

TEST_F(MenuStripTest, GetsLeftAndRightFromTheRowsAndMayStopAtItsEnds) {
  Build(false);
  ItemOwner row_owner;
  ItemOf(&Find(u"1"))->SetOwnerData(&row_owner);
  ItemOwner* current = nullptr;
  on_report_ = [&](ChangeEvent& event) {
    if (event.kind == ChangeKind::CurrentItemChanged) current = event.current_item;
  };
  // The handler must be in place by now, since it is the focus change that reports the row's
  // owner.
  SetFocus(&Find(u"1"));
  EXPECT_EQ(current, &row_owner);
  // The first Left finds the strip already at a and leaves the focus on the row; Right then moves
  // the strip to b and takes the focus there.
  EXPECT_EQ(Walk({Key::Left, Key::Right, Key::Left, Key::Left}), "1 b a a");
  EXPECT_EQ(Walk({Key::Right, Key::Right, Key::Right, Key::Right}), "b c d d");
}

TEST_F(PageTest, PanelSlidesInAtItsCornerAndOutToTheLeft) {
  auto& page = Add<PageContainer>(Content(), kScreen);
  AddButton(page, u"outside", kButton);
  auto& panel = Add<SlideContainer>(page.view(), {800, 0, 1000, 300},
                                    {{Attribute::Orientation, Axis::Vertical}});
  for (TextView text : {u"a", u"b"}) AddButton(panel, text, kButton);
  // The first point is too far left and the second too low. Only the third, near both the right
  // edge and the top, opens the panel.
  MovePointer({950, 10});
  MovePointer({985, 25});
  EXPECT_FALSE(panel.IsShown());

  MovePointer({985, 10});
  RunFor(350);
  EXPECT_THAT(panel.view().x(), Between(800, 1000));
  RunFor(400);
  EXPECT_EQ(panel.view().x(), 800);
  SetFocus(&Find(u"a"));
  // The second Down stays on b: the open panel does not let the focus out to the button behind it.
  EXPECT_EQ(Walk({Key::Down, Key::Down}), "b b");

  // Leaving past the right edge at 1000 and coming back keeps the panel open; leaving past the
  // left edge at 800 closes it.
  for (gfx::Point point : {gfx::Point{950, 200}, {1010, 200}, {950, 200}}) MovePointer(point);
  EXPECT_TRUE(panel.IsShown());
  MovePointer({790, 200});
  RunFor(750);
  EXPECT_FALSE(panel.view().IsVisible());
  EXPECT_EQ(Focused(), "outside");
}

}  // namespace
}  // namespace ui
