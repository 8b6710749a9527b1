// Moving about the advanced frame, and what it shows.
#include <gmock/gmock.h>

#include "engine/core/model/setup_data.h"
#include "engine/core/strings/languages.h"
#include "setup/frame/advanced_frame.h"
#include "setup/model/pages.h"
#include "setup/model/value_editor.h"
#include "tests/host/system/setup_fixture.h"

namespace {

using testing::IsEmpty;

class AdvancedFrameTest : public SetupTest {
 protected:
  static Text CurrentPage() { return setup::GetPageTitle(setup::Frame().current_page()); }
  static int LeftOf(TextView text) { return ui::FindText(text)->bounds.left; }
};

TEST_F(AdvancedFrameTest, ArrowsGoRoundTheTabsFromTheMainPage) {
  EnterSetup();
  EXPECT_EQ(FocusedText(), u"System Language");
  for (const TextView tab :
       {u"Main", u"Tuning", u"Advanced", u"Monitor", u"Boot", u"Tool", u"Exit", u"My Favorites"}) {
    EXPECT_EQ(CurrentPage(), tab);
    EXPECT_TRUE(Shows(tab));
    Press(Key::Right);
  }
  Press(Key::Left, Key::Left);
  EXPECT_EQ(CurrentPage(), u"Exit");
}

TEST_F(AdvancedFrameTest, TabVisitsEveryRowAndTheArrowsLeadBackFromTheFooter) {
  EnterSetup();
  FocusRow(u"Asset Tag");
  Press(Key::Tab);
  EXPECT_EQ(FocusedText(), u"Security");
  Press(Key::Tab);
  EXPECT_EQ(FocusedText(), u"Keyboard") << "the footer from its left end";
  Press(Key::Tab);
  EXPECT_EQ(FocusedText(), u"Last Modified");

  // The keyboard button, clicked on and off again, keeps the focus without stranding it.
  ClickText(u"Keyboard");
  ClickText(u"Keyboard");
  EXPECT_EQ(FocusedText(), u"Keyboard");
  Press(Key::Up);
  EXPECT_EQ(FocusedText(), u"Security");
  ClickText(u"Keyboard");
  ClickText(u"Keyboard");
  Press(Key::Down);
  EXPECT_NE(FocusedText(), u"Keyboard");
  std::vector<Text> stops;
  for (int step = 0; step < 40 && FocusedText() != u"System Language"; ++step) {
    Press(Key::Tab);
    stops.push_back(FocusedText());
  }
  EXPECT_EQ(FocusedText(), u"System Language");
  EXPECT_THAT(stops, testing::Contains(u"English"));
  EXPECT_THAT(stops, testing::Not(testing::Contains(Text())));
}

TEST_F(AdvancedFrameTest, ASubPageShowsHelpAsSoonAsItOpens) {
  constexpr TextView kPageHelp = u"The storage controller and its ports.";
  EnterSetup();
  OpenPage({u"Advanced", u"SATA Configuration"});
  EXPECT_EQ(FocusedText(), u"Advanced\\SATA Configuration");
  EXPECT_TRUE(Shows(kPageHelp));
  ClickText(u"Advanced\\SATA Configuration");
  ClickText(u"SATA Configuration");
  EXPECT_TRUE(Shows(kPageHelp));
}

TEST_F(AdvancedFrameTest, ASubPageShowsItsPathAndItsTabRemembersIt) {
  EnterSetup();
  OpenPage({u"Advanced", u"SATA Configuration"});
  EXPECT_TRUE(Shows(u"Advanced\\SATA Configuration"));
  Press(Key::Right, Key::Left);
  Settle();
  EXPECT_EQ(CurrentPage(), u"SATA Configuration");

  Press(Key::Escape);
  EXPECT_EQ(CurrentPage(), u"Advanced");
  EXPECT_EQ(FocusedText(), u"SATA Configuration");
  Press(Key::Enter);
  ClickText(u"Advanced\\SATA Configuration");
  EXPECT_EQ(CurrentPage(), u"Advanced");
}

TEST_F(AdvancedFrameTest, PagesSlideInAndRapidChangesLeaveOneInPlace) {
  EnterSetup();
  const int home = LeftOf(u"Motherboard");
  Press(Key::Right);
  EXPECT_TRUE(Shows(u"Motherboard")) << "the old page is still fading";
  ASSERT_TRUE(RunUntil([] { return Shows(u"Overclock Tuner"); }));
  EXPECT_GT(LeftOf(u"Overclock Tuner"), home);

  Press(Key::Right, Key::Left, Key::Right, Key::Left, Key::Left);
  Settle();
  EXPECT_EQ(LeftOf(u"Motherboard"), home);
  EXPECT_FALSE(Shows(u"Overclock Tuner"));
  const Text time = ValueOf(u"System Time");
  EXPECT_TRUE(RunUntil([&] { return ValueOf(u"System Time") != time; }, Seconds(3)));

  EditedSettings().no_page_transitions = true;
  Press(Key::Right);
  EXPECT_EQ(LeftOf(u"Overclock Tuner"), home);
}

TEST_F(AdvancedFrameTest, TheClockRunsByItself) {
  const efi::Time morning{.Year = 2013, .Month = 1, .Day = 1, .Hour = 9, .Minute = 5, .Second = 50};
  IgnoreStatus(clock().SetTime(&morning), "the test judges the step by what follows");
  EnterSetup();
  for (const TextView text : {u"01/01/2013", u"Tuesday", u"09:05", u"09:06"}) WaitFor(text);
}

TEST_F(AdvancedFrameTest, HelpFollowsTheFocusAndHintsThePointer) {
  EnterSetup();
  EXPECT_TRUE(ui::FindTextContaining(u"language"));
  FocusRow(u"Asset Tag");
  EXPECT_FALSE(ui::FindTextContaining(u"language"));

  for (const auto& [button, hint] :
       {std::pair{u"Hot Keys", u"Display the hot keys list."},
        std::pair{u"Search on FAQ", u"Search for more answers in the FAQ page."}}) {
    const gfx::Point point = ui::FindText(button)->bounds.Centre();
    MovePointer(point.x, point.y);
    EXPECT_TRUE(Shows(hint));
    MovePointer(0, 0);
    EXPECT_FALSE(Shows(hint));
  }

  Press(Key::F1);
  EXPECT_TRUE(Shows(u"General Help") && Shows(u"Optimized Defaults"));
  Press(Key::F5);
  EXPECT_FALSE(Shows(u"Load Optimized Defaults?")) << "the frame's keys rest under a popup";
}

TEST_F(AdvancedFrameTest, NoTextIsCutShortOnAnyPageInAnyLanguage) {
  EnterSetup();
  for (size_t language = 0; language < engine::Languages().size(); ++language) {
    const std::string code = engine::Languages()[language].code;
    IgnoreStatus(setup::ChooseLanguage(language), "the test judges the step by what follows");
    for (const engine::Page& page : engine::Model().pages()) {
      setup::Frame().GoToMenuPage(page.index);
      RunFor(Milliseconds(2));
      EXPECT_THAT(ui::TruncatedTexts(), IsEmpty()) << code << ", form " << page.form_id;
    }
    setup::Frame().GoToMenuPage(setup::FindPageByFormId(setup::form::kTuning)->index);
    Settle();
    Screenshot("frame_" + code);
    Press(Key::F1);
    EXPECT_THAT(ui::TruncatedTexts(), IsEmpty()) << code;
    Press(Key::Escape);
  }
}

TEST_F(AdvancedFrameTest, ADisplayOfAnotherSizeScalesTheFrame) {
  display().SetModes({{1280, 1024}}, 0);
  EnterSetup();
  Screenshot("frame_1280");
  EXPECT_GT(ui::FindText(u"Search on FAQ")->bounds.top, 900);
  EXPECT_THAT(ui::TruncatedTexts(), IsEmpty());
  ClickText(u"Security");
  EXPECT_EQ(CurrentPage(), u"Security");
}

}  // namespace
