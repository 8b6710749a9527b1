// The list in "Save & reset", and the log that it leaves.
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/core/strings/languages.h"
#include "forms/add_in_card.h"
#include "platform/variables/tool_requests.h"
#include "setup/model/value_editor.h"
#include "tests/host/engine_core/forms_driver.h"
#include "tests/host/system/setup_fixture.h"
#include "tools/change_log/change_list.h"
#include "tools/change_log/event_log.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr VariableId kLog{u"BiosEventLog", kBoardToolsGuid};
constexpr TextView kNoChanges = u"You have not made any changes to the BIOS settings.";
constexpr TextView kUnlisted = u"Other changes, which this list does not name, will be saved too.";

class ChangeLogTest : public SetupTest {
 protected:
  // Writes raw bytes past the save, so a test can begin with a log of its choosing, even one that
  // is cut off.
  void StoreLog(Bytes log) {
    IgnoreStatus(WriteVariable(kLog, kStoredRuntimeVariable, log),
                 "the test judges the step by what follows");
  }
};

TEST_F(ChangeLogTest, ASaveLogsEachChangeOnceAndLastModifiedShowsIt) {
  EnterSetup();
  // Up tries to move the focus onto the message, which must not accept it.
  Press(Key::F10, Key::Up);
  EXPECT_TRUE(Shows(kNoChanges));
  EXPECT_NE(FocusedText(), kNoChanges);
  Press(Key::Escape);
  // It opens on the first thing there is to choose: the message is none, so its one button.
  ClickText(u"Last Modified");
  EXPECT_TRUE(Shows(kNoChanges));
  EXPECT_EQ(FocusedText(), u"Cancel");
  Screenshot("last_modified_empty");
  Press(Key::Enter);
  EXPECT_FALSE(Shows(kNoChanges));
  OpenPage({u"Tuning"});
  Choose(u"Overclock Tuner", u"Manual");
  OpenPage({u"Advanced", u"Onboard Devices"});
  TypeInto(u"Serial Port Address", u"200");
  // Opens the list and cancels it with both changes pending. The log expected below holds each of
  // them once, so a cancelled box must add nothing.
  Press(Key::F10);
  ClickText(u"Cancel");

  // Fields of one digit show the padding: 9:5:7 on January 2 is logged as 2013/01/02 09:05:07. The
  // clock is set after the cancelled box, so a stamp taken there would differ.
  const efi::Time listed{.Year = 2013, .Month = 1, .Day = 2, .Hour = 9, .Minute = 5, .Second = 7};
  IgnoreStatus(clock().SetTime(&listed), "the test judges the step by what follows");
  Press(Key::F10);
  EXPECT_TRUE(Shows(u"Overclock Tuner [Auto]->[Manual]"));
  Screenshot("save_reset");
  RunFor(Seconds(3));
  Press(Key::Enter);
  ASSERT_TRUE(RunToReset());

  Reboot();
  // The log is UTF-16 text with a NUL between its entries: the time stamp first, then one entry
  // for each change in the form name [old]->[new].
  constexpr char16_t kExpected[] =
      u"[2013/01/02 09:05:07]\0"
      u"Overclock Tuner [Auto]->[Manual]\0"
      u"Serial Port Address [3F8]->[200]";
  uint32_t attributes = 0;
  EXPECT_EQ(ToVector(*ReadVariableAlloc(kLog, &attributes)), ToVector(AsBytes(kExpected)));
  // 7 is non-volatile (1) plus boot service access (2) plus runtime access (4).
  EXPECT_EQ(attributes, 7u);
  EnterSetup();
  ClickText(u"Last Modified");
  EXPECT_TRUE(Shows(u"[2013/01/02 09:05:07]") && Shows(u"Serial Port Address [3F8]->[200]"));
  // Lines of a filled list can take the focus, unlike the message of an empty one, so the stamp
  // comes first and the button one Tab later.
  EXPECT_EQ(FocusedText(), u"[2013/01/02 09:05:07]");
  Screenshot("last_modified");
  Press(Key::Tab);
  EXPECT_EQ(FocusedText(), u"Cancel");
  Press(Key::Escape);
  EXPECT_FALSE(Shows(u"[2013/01/02 09:05:07]"));
}

TEST_F(ChangeLogTest, ListsOnlyWhatTheBoardsPagesShowAsChanged) {
  const FormsDriver card(forms::add_in_card::kPackage, forms::add_in_card::kStringPackage,
                         AsBytes(forms::add_in_card::CardStore{}));
  EnterSetup();
  OpenPage({u"Advanced", u"Add-in Card"});
  // A real edit, but on the page of another driver, so the list built below must leave it out.
  Choose(u"Speed", u"Fast");
  // Writes the edited values directly, since the pages offer no way to change a hidden or greyed
  // question.
  SetupVariable& settings = EditedSettings();
  settings.base_clock_mhz = 101;     // Hidden.
  settings.memory_frequency = 0x7F;  // No such option: it reads as the first, like before.
  EXPECT_THAT(tools::BuildChangeList(), IsEmpty());

  settings.asset_tag[0] = u'A';
  // Greyed does not mean left out: the page still shows this row, so 36 to 40 is listed, while the
  // hidden clock changed above stays absent from the same list.
  settings.core_ratio = 40;  // Greyed.
  settings.spread_spectrum = false;
  settings.thermal_offset = -5;
  // The order of the lines is left open; an extra line would fail as much as an absent one, so
  // this also proves that the three changes above are still not listed.
  EXPECT_THAT(tools::BuildChangeList(),
              testing::UnorderedElementsAre(u"Asset Tag []->[A]", u"CPU Core Ratio [36]->[40]",
                                            u"Spread Spectrum [On]->[Off]",
                                            u"Thermal Limit Offset (°C) [0]->[-5]"));
}

// A checkbox is a switch on its row, and the list says what the switch says, in every language.
TEST_F(ChangeLogTest, TheListNamesASwitchAsItsRowShowsIt) {
  struct Case {
    const char* language;
    TextView line;
  };
  const Case cases[] = {{"en-US", u"Spread Spectrum [On]->[Off]"},
                        {"de-DE", u"Frequenzspreizung [Ein]->[Aus]"},
                        {"ko-KR", u"대역 확산 [켜기]->[끄기]"}};
  EnterSetup();
  // One edit serves the three languages. It stays pending because each round closes the list with
  // Esc and saves nothing.
  EditedSettings().spread_spectrum = false;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.language);
    // Chosen before F10, so the list is opened anew in each language and has to take the name and
    // both switch words from it.
    IgnoreStatus(setup::ChooseLanguage(*engine::FindLanguage(test.language)),
                 "the test judges the step by what follows");
    Press(Key::F10);
    EXPECT_TRUE(Shows(test.line));
    Screenshot(std::string("switch_in_list_") + test.language);
    Press(Key::Escape);
  }
}

TEST_F(ChangeLogTest, ChangesThatTheListCannotNameStillCountAndAPasswordIsNeverShown) {
  // Optional, so that a round can withdraw the driver before the reboot and `plug_in` can start
  // the next one with a zeroed store.
  std::optional<FormsDriver> card;
  const auto plug_in = [&] {
    card.emplace(forms::add_in_card::kPackage, forms::add_in_card::kStringPackage,
                 AsBytes(forms::add_in_card::CardStore{}));
  };
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"another driver's form",
       [&] {
         OpenPage({u"Advanced", u"Add-in Card"});
         Choose(u"Lanes", u"Four");
       }},
      {"a password",
       [&] {
         OpenPage({u"Main", u"Security", u"Administrator Password"});
         // The field wants the same text twice, so both entries have to match for the change to
         // become pending.
         for (const TextView entry : {u"Sesame1", u"Sesame1"}) {
           Type(entry);
           Press(Key::Enter);
         }
         Press(Key::Enter);
       }},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.name);
    plug_in();
    EnterSetup();
    change.change();
    Press(Key::F10);
    EXPECT_TRUE(Shows(kUnlisted));
    EXPECT_FALSE(Shows(kNoChanges));
    // Looks for the upper-case form too, so a password that was folded before being shown would
    // not slip through.
    EXPECT_FALSE(Shows(u"Sesame1") || Shows(u"SESAME1"));
    Press(Key::Escape);
    card.reset();
    Reboot();
  }

  plug_in();
  EnterSetup();
  // Combines the unnamed change with a named one: the box must show both the line and the notice,
  // while the log gets the line alone.
  cases[0].change();
  OpenPage({u"Tuning"});
  Choose(u"Overclock Tuner", u"Manual");
  Press(Key::F10);
  EXPECT_TRUE(Shows(u"Overclock Tuner [Auto]->[Manual]") && Shows(kUnlisted));
  Press(Key::Enter);
  ASSERT_TRUE(RunToReset());
  card.reset();
  Reboot();
  // The wildcard stands for the time stamp, which this test does not set.
  EXPECT_THAT(tools::ReadEventLog(), ElementsAre(testing::_, u"Overclock Tuner [Auto]->[Manual]"))
      << "only what the list names is logged";
}

// A driver may move a value of its own store by itself, as one that shows the clock does: read
// again by a discard, it is no edit of the user's and nothing that a save would change.
TEST_F(ChangeLogTest, AValueThatADriverMovedByItselfIsNoChange) {
  FormsDriver card(forms::add_in_card::kPackage, forms::add_in_card::kStringPackage,
                   AsBytes(forms::add_in_card::CardStore{}));
  EnterSetup();
  // Changes the driver's bytes behind setup's back, after the entry has read them. Only a new read
  // can bring the 5 in.
  card.store[offsetof(forms::add_in_card::CardStore, day)] = 5;
  // Leaves setup by discarding, which reads the stores again; the click below comes back in.
  Press(Key::Escape, Key::Enter);
  ClickText(u"Setup");
  WaitFor(u"Hardware Monitor");
  Press(Key::F10);
  EXPECT_TRUE(Shows(kNoChanges));
  EXPECT_FALSE(Shows(kUnlisted));
  Press(Key::Escape);

  // The other half of the rule: a user's edit in the same store must still count after the
  // driver's own move was ignored.
  OpenPage({u"Advanced", u"Add-in Card"});
  Choose(u"Lanes", u"Four");
  Press(Key::F10);
  EXPECT_TRUE(Shows(kUnlisted));
}

// A change that a save wrote into a driver's store stays a change, while the rest of that store
// still follows what its driver moves by itself, after the save and after a discard.
TEST_F(ChangeLogTest, ASavedChangeStaysAndTheRestOfItsStoreFollowsItsDriver) {
  forms::add_in_card::CardStore stored{};
  // 0x10000 is the option "One". With a value that no option has, the page would put in one of its
  // own and blur what counts as a change.
  stored.lanes = 0x10000;
  FormsDriver card(forms::add_in_card::kPackage, forms::add_in_card::kStringPackage,
                   AsBytes(stored));
  constexpr size_t kDay = offsetof(forms::add_in_card::CardStore, day);
  // Opening "Advanced" may land on the card's page or on the list that leads to it, so the entry
  // is activated only when "Lanes" is not in view.
  const auto choose_lanes = [&](TextView lanes) {
    OpenPage({u"Advanced"});
    if (!Shows(u"Lanes")) Activate(u"Add-in Card");
    Choose(u"Lanes", lanes);
  };
  const auto save_and_reset_shows = [&](TextView text) {
    Press(Key::F10);
    // Asks for one message and the absence of the other: for kNoChanges the opposite is kUnlisted,
    // and the reverse. Showing both at once would fail.
    const bool shown = Shows(text) && !Shows(text == kNoChanges ? kUnlisted : kNoChanges);
    Press(Key::Escape);
    return shown;
  };
  EnterSetup();
  card.store[kDay] = 5;
  choose_lanes(u"Four");
  OpenPage({u"Exit", u"Save Changes"});
  ClickText(u"Ok");
  // Lanes went from "One" at the entry to "Four" in the store. It counts against the value at the
  // entry, so writing it does not clear it.
  EXPECT_TRUE(save_and_reset_shows(kUnlisted)) << "the saved change";

  // The day was 0 at the entry and 5 when the save read it again; the 6 waits for the discard
  // below. Choosing "One" restores the lanes of the entry, so any change still reported would come
  // from the day.
  card.store[kDay] = 6;
  choose_lanes(u"One");
  EXPECT_TRUE(save_and_reset_shows(kNoChanges)) << "the day that the save read again is no edit";

  // One Esc more than from the first page, because the card's page lies below "Advanced".
  Press(Key::Escape, Key::Escape, Key::Enter);
  ClickText(u"Setup");
  WaitFor(u"Hardware Monitor");
  // The discard drops the unsaved "One" and reads back the stored "Four", which still differs from
  // the entry.
  EXPECT_TRUE(save_and_reset_shows(kUnlisted)) << "the discard keeps the saved change";
  choose_lanes(u"One");
  EXPECT_TRUE(save_and_reset_shows(kNoChanges)) << "the day that the discard read is no edit";
}

// What a driver's refreshed question reads is the driver's, not an edit of the user's.
TEST_F(ChangeLogTest, AQuestionThatItsDriverRefreshedIsNoChange) {
  forms::add_in_card::CardStore stored{};
  stored.lanes = 0x10000;  // An option, so the page puts no value of its own in.
  FormsDriver card(forms::add_in_card::kPackage, forms::add_in_card::kStringPackage,
                   AsBytes(stored));
  EnterSetup();
  OpenPage({u"Advanced", u"Add-in Card"});
  // Set while the card's page is open, since it is that page's refresh that has to fetch the 7.
  // Waiting for it on the display proves that the new value arrived before the list is judged.
  card.store[offsetof(forms::add_in_card::CardStore, load)] = 7;
  WaitFor(u"7");
  Press(Key::F10);
  EXPECT_TRUE(Shows(kNoChanges));
  EXPECT_FALSE(Shows(kUnlisted));
}

// A log is replaced only by a save that goes through and has something to name. The old entry
// "[then]" shows whether anything wrote over it.
TEST_F(ChangeLogTest, TheLogStaysAfterARefusedSaveAndAfterOneWithoutChanges) {
  StoreLog(AsBytes(u"[then]"));
  EnterSetup();
  EditedSettings().core_ratio = 40;
  // Refuses only the write of "Setup". A write to the log would get through, so the old log can
  // survive only if the failed save does not try.
  variables().on_write = [](TextView name) {
    return name == u"Setup" ? Status::DeviceError : Status::Success;
  };
  Press(Key::F10, Key::Enter);
  EXPECT_TRUE(Shows(u"Some settings could not be saved."));
  Press(Key::Enter);
  variables().on_write = {};
  // Puts the edit back by hand, so the second save succeeds with nothing to log.
  EditedSettings().core_ratio = StoredSettings().core_ratio;
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  Reboot();
  EXPECT_THAT(tools::ReadEventLog(), ElementsAre(u"[then]"));
}

TEST_F(ChangeLogTest, ALogCutShortStillReads) {
  EXPECT_THAT(tools::ReadEventLog(), IsEmpty());
  // Nine bytes hold a, NUL, b, c and half of the d. The odd byte is dropped, and "bc" counts as an
  // entry although no NUL ends it.
  StoreLog(AsBytes(u"a\0bcd").first(9));
  EXPECT_THAT(tools::ReadEventLog(), ElementsAre(u"a", u"bc"));
}

}  // namespace
