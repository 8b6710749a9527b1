/*
 * Drives the favourites list and the tree map through keys and clicks on a simulated machine, and
 * judges them by the texts on screen and by two stored variables. F3 opens the tree map, where
 * entries are added, deleted or recovered; a save and a reboot then show what lasts. The list
 * variable and the flag for an emptied list are read together, since a missing list alone stands
 * for the defaults. Some tests write a stale or damaged list first and check what setup makes of
 * it.
 */
#include "setup/favourites/favourites.h"

#include "platform/byte_writer.h"
#include "setup/model/pages.h"
#include "tests/host/system/setup_fixture.h"

namespace {

using setup::Favourite;

constexpr int kListLeft = 640;

class FavouritesTest : public SetupTest {
 protected:
  // The lines of the list on the right, above its help.
  static std::vector<Text> Listed() {
    std::vector<Text> lines;
    for (const ui::VisibleText& shown : ui::VisibleTexts()) {
      if (gfx::Rect{kListLeft, 100, 1024, 570}.Contains(shown.bounds)) lines.push_back(shown.text);
    }
    return lines;
  }

  // A click leaves the keys on the page's name; Enter takes them into its tree.
  void OpenTree(TextView page) {
    Press(Key::F3);
    ClickText(page);
    Press(Key::Enter);
  }

  void FocusList() { Press(Key::F3, Key::Tab); }

  // Gives up after 40 steps, so a missing item fails the check instead of hanging the test. The
  // assertion leaves only this helper; the test itself goes on.
  void FocusTreeItem(TextView prompt) {
    for (int step = 0; step < 40 && FocusedText() != prompt; ++step) Press(Key::Down);
    ASSERT_EQ(FocusedText(), prompt);
  }

  // Called with the tree map open: Escape closes it, then F10 and Enter save. The reboot makes the
  // next reading come from storage and not from what setup held in memory.
  void SaveAndComeBack() {
    Press(Key::Escape, Key::F10, Key::Enter);
    ASSERT_TRUE(RunToReset());
    Reboot();
    EnterSetup();
  }

  // Both variables are read by their literal names, so a renamed variable fails these tests.
  std::vector<Favourite> Stored() { return ReadArray<Favourite>(variables().Value(u"MyFav")); }
  ByteVector EmptiedFlag() { return variables().Value(u"CheckFavDelAll"); }
};

TEST_F(FavouritesTest, AnAddedSettingIsSavedEditedFromItsTabAndReachedWithF4) {
  EnterSetup();
  OpenTree(u"Tuning");
  const size_t defaults = Listed().size();
  EXPECT_EQ(defaults, 16u);
  FocusTreeItem(u"Spread Spectrum");
  EXPECT_TRUE(ui::FindTextContaining(u"radio interference"));
  Press(Key::Enter, Key::Enter);
  Screenshot("tree_map");
  EXPECT_EQ(Listed().size(), defaults + 1);
  // The list on screen has grown by one, but nothing is stored before the save.
  EXPECT_FALSE(ReadVariableAlloc(setup::kFavouritesVariable));
  SaveAndComeBack();
  ASSERT_EQ(Stored().size(), defaults + 1);
  // The ordinal is taken from the record itself, so only the other two fields are really compared.
  EXPECT_EQ(Stored().back(), (Favourite{Stored().back().ordinal, 0, 10009}));
  EXPECT_EQ(EmptiedFlag(), ByteVector{0});

  const uint8_t before = EditedSettings().spread_spectrum;
  OpenPage({u"My Favorites"});
  Activate(u"Spread Spectrum");
  EXPECT_NE(EditedSettings().spread_spectrum, before);

  // The added entry is the last, so End reaches it. Enter keeps the tree map open; F4 leaves it
  // for the setting's own page, recognised by the neighbouring texts.
  FocusList();
  Press(Key::End, Key::Enter);
  EXPECT_EQ(FocusedText(), u"Spread Spectrum");
  EXPECT_TRUE(Shows(u"Setup Tree Map"));
  Press(Key::F4);
  EXPECT_EQ(FocusedText(), u"Spread Spectrum");
  EXPECT_TRUE(Shows(u"Core Performance Boost") && Shows(u"Hardware Monitor"));
}

// Only the broken tail of a damaged list is lost, also at the next save.
TEST_F(FavouritesTest, ADamagedListKeepsItsWholeRecords) {
  EnterSetup();
  Press(Key::F3);
  SaveAndComeBack();
  const std::vector<Favourite> saved = Stored();
  ASSERT_GE(saved.size(), 3u);
  // Records 2 and 0, in that order, and two bytes of a third. This matches neither the defaults
  // nor the earlier save, so the result can only come from these bytes.
  const ByteVector damaged = ByteWriter().Write(saved[2]).Write(saved[0]).U16(7).Take();
  IgnoreStatus(WriteVariable(setup::kFavouritesVariable, kStoredRuntimeVariable, damaged),
               "the test judges the step by what follows");
  Reboot();
  EnterSetup();
  Press(Key::F3);
  EXPECT_EQ(Listed().size(), 2u);
  SaveAndComeBack();
  EXPECT_EQ(Stored(), (std::vector<Favourite>{saved[2], saved[0]}));
  // The byte count shows that the broken tail is gone from storage too.
  EXPECT_EQ(variables().Value(u"MyFav").size(), 2 * sizeof(Favourite));
}

TEST_F(FavouritesTest, TheTreeFollowsThePageListAndF4GoesToATreeItemsSetting) {
  EnterSetup();
  Press(Key::F3);
  ClickText(u"Main");
  EXPECT_TRUE(Shows(u"Asset Tag"));
  Press(Key::Left);
  ASSERT_EQ(FocusedText(), u"Main");
  Press(Key::Down);
  EXPECT_EQ(FocusedText(), u"Tuning");
  EXPECT_TRUE(Shows(u"Spread Spectrum"));
  EXPECT_FALSE(Shows(u"Asset Tag"));

  Press(Key::Enter);
  FocusTreeItem(u"Spread Spectrum");
  Press(Key::F4);
  EXPECT_FALSE(Shows(u"Setup Tree Map"));
  EXPECT_EQ(FocusedText(), u"Spread Spectrum");
  EXPECT_TRUE(Shows(u"Core Performance Boost") && Shows(u"Hardware Monitor"));
}

TEST_F(FavouritesTest, AnEmptiedListStaysEmptyUntilTheDefaultsAreRecovered) {
  EnterSetup();
  Press(Key::F3);
  const std::vector<Text> defaults = Listed();
  SaveAndComeBack();
  EXPECT_EQ(Stored().size(), defaults.size());

  Press(Key::F3);
  ClickText(u"Delete All");
  SaveAndComeBack();
  // Deleting everything removes the variable, just as on a machine that never saved a list. The
  // flag of 1 is what keeps the defaults from coming back.
  EXPECT_FALSE(ReadVariableAlloc(setup::kFavouritesVariable));
  EXPECT_EQ(EmptiedFlag(), ByteVector{1});
  Press(Key::F3);
  EXPECT_TRUE(Listed().empty());

  ClickText(u"Recover Default");
  EXPECT_EQ(Listed(), defaults);
  // Recovering clears the flag at once, without a save.
  EXPECT_EQ(EmptiedFlag(), ByteVector{0});
}

TEST_F(FavouritesTest, DeleteRemovesAnEntryAndMovesTheFocusBesideIt) {
  EnterSetup();
  FocusList();
  std::vector<Text> expected = Listed();
  // Down marks the second entry. Deleting it moves the focus up to entry 0; deleting that one
  // leaves nothing above, so the focus goes to the former entry 2, now the first.
  Press(Key::Down, Key::Delete);
  EXPECT_EQ(FocusedText(), expected[0]);
  Press(Key::Delete);
  EXPECT_EQ(FocusedText(), expected[2]);
  expected.erase(expected.begin(), expected.begin() + 2);
  EXPECT_EQ(Listed(), expected);
}

TEST_F(FavouritesTest, AStaleRecordIsKeptAndADamagedListGivesTheDefaults) {
  const Favourite stale{9999, 0, 10009};
  IgnoreStatus(WriteVariable(setup::kFavouritesVariable, kStoredRuntimeVariable, AsBytes(stale)),
               "the test judges the step by what follows");
  EnterSetup();
  Press(Key::F3);
  // A whole record that leads to no setting is not shown, yet it counts as a list, so the defaults
  // stay away and the next save keeps it.
  EXPECT_TRUE(Listed().empty());
  SaveAndComeBack();
  EXPECT_EQ(Stored(), std::vector{stale});

  Reboot();
  // Five bytes hold no whole record, so here the defaults return.
  IgnoreStatus(
      WriteVariable(setup::kFavouritesVariable, kStoredRuntimeVariable, AsBytes(stale).first(5)),
      "the test judges the step by what follows");
  EnterSetup();
  Press(Key::F3);
  EXPECT_EQ(Listed().size(), 16u);
}

TEST_F(FavouritesTest, TheTreeOpensSubPagesOneByOneOrAllAtOnceAndTurnsPages) {
  EnterSetup();
  OpenTree(u"Tuning");
  FocusTreeItem(u"Power Delivery");
  Press(Key::Right, Key::Down);
  const Text child = FocusedText();
  EXPECT_EQ(ui::FindText(child)->bounds.left, ui::FindText(u"Power Delivery")->bounds.left + 20);
  Press(Key::Up, Key::Left);
  EXPECT_FALSE(Shows(child));

  ClickText(u"expand all");
  Screenshot("tree_expanded");
  EXPECT_TRUE(Shows(u"collapse all"));
  // Fully expanded, the tree is longer than its page and the child lies further on. The click at
  // fixed coordinates turns the page, which takes Spread Spectrum out of sight.
  EXPECT_FALSE(Shows(child));
  Click(234, 642);
  EXPECT_TRUE(Shows(child));
  EXPECT_FALSE(Shows(u"Spread Spectrum"));
  ClickText(u"collapse all");
  EXPECT_TRUE(Shows(u"Spread Spectrum") && Shows(u"expand all"));
  EXPECT_FALSE(Shows(child));
}

TEST_F(FavouritesTest, AReferenceBackToAnOpenPageStaysClosed) {
  EnterSetup();
  // Turns the first control of the timings page into a reference to Tuning, the page the tree
  // starts from, which makes a loop.
  engine::Control& first = *setup::FindPageByFormId(setup::form::kMemoryTimings)->controls.front();
  first.kind = engine::ControlKind::Reference;
  first.destination = setup::FindPageByFormId(setup::form::kTuning)->index;
  OpenTree(u"Tuning");
  FocusTreeItem(u"DRAM Timing Control");
  // The first Right opens the timings page and Down reaches the altered reference. The second
  // Right must open nothing, so the last Down lands on the next control of the same page; an
  // opened reference would put a child of Tuning there.
  Press(Key::Right, Key::Down, Key::Right, Key::Down);
  EXPECT_EQ(FocusedText(), u"Read Delay (tRCDRD)");
}

}  // namespace
