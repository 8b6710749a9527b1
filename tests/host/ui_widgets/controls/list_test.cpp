// The list box and the drop-down.
#include "tests/host/ui_widgets/item_fixture.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/controls/drop_down_item.h"
#include "ui/widgets/controls/list_box_item.h"
#include "ui/widgets/controls/text_block_item.h"
#include "ui/widgets/item_context.h"

namespace ui {
namespace {

// Builds a page from y = 100 to 700 with a row that holds the drop-down under test. The handler
// writes a reported value back into the item, as an owner would; without that, successive steps
// would start from the same value. A further MakeDropDown call redirects both page_ and the
// handler to the newest item.
class DropDownTest : public ItemTest {
 protected:
  static constexpr gfx::Rect kPage{0, 100, 600, 700};

  // A focused drop-down in a row of a page, whose owner takes every choice.
  DropDownItem& MakeDropDown(OptionList options, int row_y = 0, Attributes attributes = {}) {
    SetupItem& page = Make<SetupItem>(Content(), {},
                                      {{Attribute::Y, kPage.top},
                                       {Attribute::Width, kPage.Width()},
                                       {Attribute::Height, kPage.Height()}});
    page_ = &page.view();
    auto& row = Make<ItemRowContainer>(
        page.content_view(), {},
        {{Attribute::Y, row_y}, {Attribute::Width, kPage.Width()}, {Attribute::Height, 30}});
    // Keeps the row itself from adding to the reports that the tests count.
    row.SetChangeCallback(nullptr);
    auto& item = Make<DropDownItem>(*row.ChildHost(), theme::kDropDownStyle, attributes);
    item.view().SetWidth(200);
    Update(item, {ValueType::OptionIndex, 0, std::move(options)});
    SetFocus(&item.view());
    on_report_ = [&item](ChangeEvent& event) { item.SetData(event.value); };
    return item;
  }

  static gfx::Colour TextColour(const DropDownItem& item) {
    return item.text_element().view().looks().foreground_colour();
  }
  // Samples a point 150 to the right in a field 200 wide, beyond the end of a short text, so it
  // meets the fill and not a letter.
  gfx::Pixel FillOf(const DropDownItem& item) {
    return PixelAt(
        {item.view().placement().screen_x() + 150, item.view().placement().screen_y() + 5});
  }

  View* page_ = nullptr;
};

TEST_F(DropDownTest, ALongListScrollsAndChangesTheValueOnlyWithAChoice) {
  DropDownItem& item = MakeDropDown(NumberedOptions(25));
  EXPECT_TRUE(item.attachment() == ItemFormat(NumberedOptions(25)));
  Press(Key::Enter);
  // An open list holds the page's refresh back until it closes.
  EXPECT_FALSE(Context().page_idle);
  EXPECT_TRUE(IsTextShown(u"Option 10"));
  EXPECT_FALSE(IsTextShown(u"Option 11"));

  // Ten steps from the first option reach Option 11, one row past the ten in view, so the list
  // scrolls by a single row.
  for (int i = 0; i < 10; ++i) Press(Key::Down);
  Settle();
  EXPECT_TRUE(IsTextShown(u"Option 11"));
  EXPECT_FALSE(IsTextShown(u"Option 12"));

  Press(Key::Escape, Key::Enter);
  // Escape dropped the row that was looked at, and the reopened list starts from the unchanged
  // value.
  EXPECT_EQ(item.list().selected_index(), 0u);
  EXPECT_TRUE(IsTextShown(u"Option 2"));
  // Left closes the list as well, again without a report.
  Press(Key::Down, Key::Left);
  EXPECT_FALSE(item.IsOpen());
  EXPECT_TRUE(Context().page_idle);
  EXPECT_EQ(TakeReports(), Reports{});
  Type(u"+");
  EXPECT_EQ(TakeReports(), Reports{"Select 1"}) << "from the value, not the row last looked at";

  Press(Key::Enter, Key::End, Key::Enter);
  EXPECT_EQ(item.text_element().text(), u"Option 25");
  // From index 24, + wraps to 0 and the first - wraps back to 24 before the second reaches 23.
  Type(u"+--");
  EXPECT_EQ(TakeReports(), (Reports{"Select 24", "Select 0", "Select 24", "Select 23"}));
  Press(Key::Enter);
  EXPECT_TRUE(IsTextShown(u"Option 23"));
}

TEST_F(DropDownTest, TheListStaysInsideThePage) {
  // The row is placed relative to the page: 560 is 660 on the screen, which leaves 10 below its
  // foot at 690. The list therefore opens upwards.
  DropDownItem& at_foot = MakeDropDown(NumberedOptions(25), 560);
  at_foot.OpenList();
  EXPECT_EQ(at_foot.list().view().bounds().bottom, at_foot.view().placement().screen_y() - 6);

  // At 385 to 415 on the screen the row has 285 free both above and below, so neither side is the
  // obvious choice.
  DropDownItem& in_middle = MakeDropDown(NumberedOptions(25), 285);
  in_middle.OpenList();
  EXPECT_TRUE(kPage.Contains(in_middle.list().view().bounds()));

  DropDownItem& held = MakeDropDown(NumberedOptions(25), 560, {{Attribute::MayOpenUpwards, false}});
  held.OpenList();
  EXPECT_EQ(held.list().view().placement().screen_y(), held.view().bounds().bottom + 2);
}

TEST_F(DropDownTest, ThePointerOpensChoosesAndDismisses) {
  DropDownItem& item = MakeDropDown(NumberedOptions(4));
  Click(item.opener().view());
  // An assertion that ends the test, because the next line dereferences a row of the open list.
  ASSERT_TRUE(item.IsOpen());
  Click(item.list().RowAt(2)->view());
  EXPECT_FALSE(item.IsOpen());

  Click(item.view());
  EXPECT_TRUE(item.IsOpen());
  // A point inside the page but off the list closes it without choosing, so only the row click is
  // reported.
  Click({500, 600});
  EXPECT_FALSE(item.IsOpen());
  EXPECT_EQ(TakeReports(), Reports{"Select 2"});
}

TEST_F(DropDownTest, ColouredEntriesLastOnlyWhileChosen) {
  // The bracketed prefix of the first entry sets the text and fill colours and is not shown. The
  // second entry has no closing bracket and is plain text in the normal colours.
  DropDownItem& item = MakeDropDown({{u"[:C,04,FFFF0000,FF003300]Warm", u"[:C", u"Plain"}});
  EXPECT_EQ(item.text_element().text(), u"Warm");
  EXPECT_EQ(TextColour(item), 0xffff0000);
  EXPECT_EQ(FillOf(item), 0xff003300);

  Type(u"+");
  EXPECT_EQ(item.text_element().text(), u"[:C");
  EXPECT_EQ(TextColour(item), theme::kText);
  EXPECT_EQ(FillOf(item), theme::kField);
}

TEST_F(DropDownTest, AMarkerIsNoRowAndMayStandInForTheValue) {
  // The value is 0, yet the marker's text appears in place of Off, and the field loses its opener,
  // frame and fill.
  DropDownItem& item = MakeDropDown({{u"Off", u"On", u"[:S,06,R,000]Locked out"}});
  EXPECT_EQ(item.text_element().text(), u"Locked");
  EXPECT_EQ(TextColour(item), 0xffff0037);
  EXPECT_FALSE(item.opener().view().IsVisible());
  EXPECT_FALSE(item.view().looks().HasFramePass() || item.view().looks().HasFillPass());

  // This marker does not replace the value: On is shown and the opener and frame return. It still
  // does not count as a row, so + wraps from 1 to 0.
  Update(item, {ValueType::OptionIndex, 1, OptionList{{u"Off", u"On", u"[:N,06,R,000]Locked"}}});
  EXPECT_EQ(item.text_element().text(), u"On");
  EXPECT_EQ(TextColour(item), theme::kText);
  EXPECT_TRUE(item.opener().view().IsVisible());
  EXPECT_TRUE(item.view().looks().HasFramePass());
  EXPECT_EQ(item.list().row_count(), 2u);
  Type(u"+");
  EXPECT_EQ(TakeReports(), Reports{"Select 0"});
}

TEST_F(DropDownTest, TheRefreshResumesHoweverAnOpenListEnds) {
  DropDownItem& item = MakeDropDown(NumberedOptions(3));
  item.OpenList();
  // The list ends here without Escape or a choice, by hiding the item; below, the whole page is
  // removed with the list open. Either way the refresh must be released.
  item.SetItemState(ItemState::Hidden);
  EXPECT_TRUE(Context().page_idle);

  item.SetItemState(ItemState::Normal);
  item.OpenList();
  page_->RemoveFromParent();
  EXPECT_TRUE(Context().page_idle);
}

class ListBoxTest : public ItemTest {
 protected:
  ListBoxTest() {
    Update(list_, {ValueType::OptionIndex, 2, NumberedOptions(25)});
    SetFocus(&list_.view());
  }

  // Member initialisers run before the constructor's body, so the list exists when it is filled
  // and focused there.
  ListBoxItem& list_ =
      Make<ListBoxItem>(Content(), theme::kListBoxStyle,
                        {{Attribute::Width, 200}, {Attribute::CloseOnClickAway, true}});
};

TEST_F(ListBoxTest, PagingGoesByTheRowsOutOfView) {
  // The first PageUp stays on 2, as no row above is out of view. Escape returns from row 0 to the
  // value 2 and is the only key here that reports.
  const std::pair<Key, size_t> kSteps[] = {{Key::PageUp, 2},    {Key::PageDown, 19},
                                           {Key::PageDown, 24}, {Key::PageUp, 5},
                                           {Key::PageUp, 0},    {Key::Escape, 2}};
  for (const auto& [key, selected] : kSteps) {
    Press(key);
    // Paging depends on which rows are in view, so the scrolling has to finish before the next
    // key.
    Settle();
    EXPECT_EQ(list_.selected_index(), selected);
  }
  EXPECT_EQ(TakeReports(), Reports{"Back"});
}

TEST_F(ListBoxTest, ItStillTakesChoicesAfterAStepAndTellsRowsFromClicksAway) {
  // From the value 2 this reports 3, and the list must still accept a click on a row afterwards.
  Type(u"+");
  Click(list_.RowAt(5)->view());
  Click({700, 500});
  EXPECT_EQ(TakeReports(), (Reports{"Select 3", "Select 5", "Back"}));
}

// A handler tells a click from Enter by the report alone.
TEST_F(ListBoxTest, ItAndAButtonSayWhetherAClickChose) {
  // Starts at x = 300, clear of the list, which is 200 wide.
  auto& button = Make<ButtonItem>(Content(), theme::kButtonStyle,
                                  {{Attribute::X, 300}, {Attribute::Width, 100}});
  Update(button, {ValueType::Text, u"Ok"});
  std::vector<bool> clicked;
  on_report_ = [&](ChangeEvent& event) {
    // Other kinds of report are left out, so the vector holds one entry for each choice, in the
    // order made.
    if (event.kind == ChangeKind::Select) clicked.push_back(event.IsClick());
  };
  Press(Key::Enter);
  Click(list_.RowAt(1)->view());
  SetFocus(&button.view());
  Press(Key::Enter);
  Click(button.view());
  EXPECT_EQ(clicked, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ListBoxTest, AShorterOrEmptyListLeavesNothingBehind) {
  Press(Key::End);
  // Index 24 no longer exists among two options. Enter then reports 0, so the selection falls back
  // to the first row.
  Update(list_, {ValueType::OptionIndex, 24, NumberedOptions(2)});
  Settle();
  EXPECT_EQ(VisibleTexts().size(), 2u);
  Press(Key::Enter);
  EXPECT_EQ(TakeReports(), Reports{"Select 0"});

  // With no options and the value -1, neither the paging keys nor Enter nor + may find anything to
  // select or report.
  Update(list_, {ValueType::OptionIndex, -1, OptionList{}});
  Press(Key::End, Key::Home, Key::PageDown, Key::Enter);
  Type(u"+");
  EXPECT_TRUE(VisibleTexts().empty());
  EXPECT_EQ(TakeReports(), Reports{});
}

}  // namespace
}  // namespace ui
