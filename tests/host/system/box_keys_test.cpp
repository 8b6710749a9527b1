// Esc closes what a button of the header or the footer, or a function key, opened, and goes no
// further: the screen below hears nothing of it.
#include "setup/screens/screen_stack.h"
#include "tests/host/system/setup_fixture.h"

namespace {

// Marks the FAQ box by its text; IsBoxOpen looks for it apart from the screen stack.
constexpr TextView kFaqHint = u"Search for more answers in the FAQ page.";
constexpr TextView kQuitQuestion = u"Quit without saving?";

class BoxKeysTest : public SetupTest {
 protected:
  // The header's text that holds `part`, which the page may show too.
  void ClickInHeader(TextView part) {
    // The first match whose top edge is at 88 or above wins, and the click goes to its middle.
    // Text further down is passed over, so a page that repeats the words is not clicked by
    // mistake. Without a match the failure is recorded and the case goes on.
    for (const ui::VisibleText& shown : ui::VisibleTexts()) {
      if (shown.text.find(part) == Text::npos || shown.bounds.top > kHeaderBottom) continue;
      return Click(shown.bounds.Centre().x, shown.bounds.Centre().y);
    }
    ADD_FAILURE() << Narrow(part) << " is not in the header";
  }
  void TabTo(TextView text) {
    // Sixty steps bound the walk, so a text that cannot take the focus ends in the assertion below
    // and not in an endless loop.
    for (int step = 0; step < 60 && FocusedText() != text; ++step) Press(Key::Tab);
    ASSERT_EQ(FocusedText(), text);
  }

  static bool IsBoxOpen() {
    // Two signs count as open: the FAQ hint on the display, or a top screen that is not the
    // current one. Either is enough, so both must be gone before a box counts as closed.
    return Shows(kFaqHint) || setup::Screens().TopScreen() != setup::Screens().CurrentScreen();
  }

  static constexpr int kHeaderBottom = 88;
};

TEST_F(BoxKeysTest, EscClosesWhatAButtonOrAFunctionKeyOpenedAndGoesNoFurther) {
  AddDrive(fake::Drive::Bus::Usb);
  struct Case {
    const char* box;
    std::function<void()> open;
  };
  // The cases share one visit to setup. Each starts from what the one before left, so `check` has
  // to end with no box and no question open.
  const Case frame[] = {
      {"date and time", [this] { ClickInHeader(u"Friday"); }},
      {"language", [this] { ClickInHeader(u"English"); }},
      {"favourites", [this] { ClickInHeader(u"(F3)"); }},
      {"fan control", [this] { ClickInHeader(u"Ovi-Fan Control(F6)"); }},
      {"tuning wizard", [this] { ClickInHeader(u"YV Tuning Wizard(F11)"); }},
      {"hot keys", [this] { ClickInHeader(u"Hot Keys"); }},
      {"last modified", [this] { ClickText(u"Last Modified"); }},
      {"FAQ, clicked", [this] { ClickText(u"Search on FAQ"); }},
      {"FAQ, by the keys",
       [this] {
         // Reaches by keyboard the same entry that the case above clicks: the focus has to be on
         // it before Enter.
         TabTo(u"Search on FAQ");
         Press(Key::Enter);
       }},
      {"F1", [this] { Press(Key::F1); }},
      {"F2", [this] { Press(Key::F2); }},
      {"F3", [this] { Press(Key::F3); }},
      {"F5", [this] { Press(Key::F5); }},
      {"F6", [this] { Press(Key::F6); }},
      {"F10", [this] { Press(Key::F10); }},
      {"F11", [this] { Press(Key::F11); }},
      {"F12", [this] { Press(Key::F12); }},
  };
  const Case dashboard[] = {
      {"date and time on the dashboard", [this] { ClickInHeader(u"Friday"); }},
      {"language on the dashboard", [this] { ClickInHeader(u"English"); }},
      {"tuning wizard on the dashboard", [this] { ClickInHeader(u"YV Tuning Wizard(F11)"); }},
      {"defaults on the dashboard", [this] { ClickText(u"Default(F5)"); }},
      {"save and exit on the dashboard", [this] { ClickText(u"Save & Exit(F10)"); }},
      {"FAQ on the dashboard", [this] { ClickText(u"Search on FAQ"); }},
      {"F5 on the dashboard", [this] { Press(Key::F5); }},
      {"F6 on the dashboard", [this] { Press(Key::F6); }},
      {"F8 on the dashboard", [this] { Press(Key::F8); }},
      {"F10 on the dashboard", [this] { Press(Key::F10); }},
      {"F11 on the dashboard", [this] { Press(Key::F11); }},
      {"F12 on the dashboard", [this] { Press(Key::F12); }},
  };
  // The frame asks before it leaves on Esc; the dashboard stays.
  const auto check = [this](const Case& test, bool screen_asks) {
    SCOPED_TRACE(test.box);
    test.open();
    Settle();
    // Without this check a box that failed to open would pass the test for being closed further
    // down.
    EXPECT_TRUE(IsBoxOpen());
    Press(Key::Escape);
    Settle();
    EXPECT_FALSE(IsBoxOpen());
    // An Esc that travelled on would make the frame ask this question, which is how the leak would
    // show.
    EXPECT_FALSE(Shows(kQuitQuestion)) << "the Esc that closed the box went on";
    if (!screen_asks) return;
    // The next one is the screen's again.
    Press(Key::Escape);
    EXPECT_TRUE(Shows(kQuitQuestion));
    // Takes the question away again, so the next case opens its box over the bare screen.
    Press(Key::Escape);
    Settle();
  };
  EnterSetup();
  for (const Case& test : frame) check(test, true);
  // The frame's cases come first; F7 then brings up the dashboard, where a second Esc has nothing
  // to ask and `check` stops after the first.
  Press(Key::F7);
  Settle();
  for (const Case& test : dashboard) check(test, false);
}

}  // namespace
