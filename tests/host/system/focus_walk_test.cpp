// The keyboard focus across the screens: Shift+Tab walks back the way Tab came, and a click that
// marks something takes the keys with it.
#include "platform/services.h"
#include "platform/variables/tool_requests.h"
#include "setup/screens/screen_stack.h"
#include "tests/host/system/setup_fixture.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/containers/vertical_list_container.h"
#include "ui/widgets/theme.h"

namespace {

class FocusWalkTest : public SetupTest {
 protected:
  // The items that Tab reaches from the first focus, at most `steps` of them, and those that
  // Shift+Tab reaches on the way back.
  struct Walk {
    std::vector<const ui::View*> forward;
    std::vector<const ui::View*> back;
  };
  Walk WalkThere(int steps) {
    const Key shift_tab = Key::Tab.With(efi::kLeftShift);
    Walk walk;
    for (int step = 0; step < steps; ++step) {
      walk.forward.push_back(ui::FocusOrder().focused_view());
      Press(Key::Tab);
    }
    for (int step = 0; step < steps; ++step) {
      Press(shift_tab);
      walk.back.push_back(ui::FocusOrder().focused_view());
    }
    std::reverse(walk.back.begin(), walk.back.end());
    return walk;
  }
  // As a reset asked for by the RAID wizard does.
  void OpenTheRaidWizardAtEntry() {
    IgnoreStatus(WriteVariable(kWizardRaidFlag, kStoredBootVariable, AsBytes(uint8_t{1})),
                 "the caller sees whether the wizard opened");
    PowerOn();
    WaitFor(u"SATA mode");
  }

  // Whether the focused item is outlined in the accent, along the top of the outline, which lies a
  // little inside the item.
  bool IsOutlined() {
    const ui::View& view = *ui::FocusOrder().focused_view();
    const int left = view.placement().screen_x();
    const int top = view.placement().screen_y();
    int most = 0;
    for (int y = top; y < top + view.height() / 2; ++y) {
      int accent = 0;
      for (int x = left + 6; x < left + view.width() - 6; ++x) {
        accent += (display().Pixel(x, y) & 0xFFFFFF) == (ui::theme::kAccent & 0xFFFFFF);
      }
      most = std::max(most, accent);
    }
    return most > view.width() / 2;
  }
};

TEST_F(FocusWalkTest, ShiftTabWalksBackWhereTabWalksForward) {
  AddDrive(fake::Drive::Bus::Usb);
  struct Case {
    const char* screen;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"advanced frame", [this] { EnterSetup(); }},
      {"dashboard",
       [this] {
         EnterSetup();
         Press(Key::F7);
       }},
      {"tree map",
       [this] {
         EnterSetup();
         Press(Key::F3);
       }},
      {"tuning wizard",
       [this] {
         EnterSetup();
         Press(Key::F11);
       }},
      {"RAID wizard", [this] { OpenTheRaidWizardAtEntry(); }},
      {"profiles",
       [this] {
         EnterSetup();
         OpenPage({u"Tool", u"Settings Profile"});
       }},
      {"update method",
       [this] {
         EnterSetup();
         OpenPage({u"Tool", u"BIOS Update Utility"});
       }},
      {"update utility",
       [this] {
         EnterSetup();
         OpenPage({u"Tool", u"BIOS Update Utility"});
         ClickText(u"via Storage Device(s)");
         ClickText(u"Next");
         WaitFor(u"File Path: fs0:\\");
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.screen);
    test.open();
    Settle();
    const Walk walk = WalkThere(4);
    EXPECT_EQ(walk.back, walk.forward);
    EXPECT_NE(walk.forward[0], walk.forward[1]) << "Tab moves";
    Reboot();
  }
}

}  // namespace

// Tab and Shift+Tab scroll a long page as the arrows do: what they focus lies inside every list
// that holds it, and the walk crosses the fold both ways.
TEST_F(FocusWalkTest, TabScrollsTheFocusIntoSight) {
  const Key shift_tab = Key::Tab.With(efi::kLeftShift);
  // Whether the focused item is inside a list; fails when the item is out of that list's sight.
  const auto check_in_sight = [] {
    const ui::View& focused = *ui::FocusOrder().focused_view();
    const gfx::Rect item = focused.bounds();
    const auto* list = ui::FindEnclosing<ui::VerticalListContainer>(focused);
    for (const auto* outer = list; outer;
         outer = ui::FindEnclosing<ui::VerticalListContainer>(outer->view())) {
      const gfx::Rect window = outer->view().bounds();
      EXPECT_TRUE(window.top <= item.top && item.bottom <= window.bottom)
          << Narrow(FocusedText()) << " lies at " << item.top << ".." << item.bottom << ", outside "
          << window.top << ".." << window.bottom;
    }
    return list != nullptr;
  };
  EnterSetup();
  OpenPage({u"Tuning"});
  FocusRow(u"SoC Voltage");
  // On to the footer, past the page's last row.
  std::vector<Text> forward;
  for (int step = 0; step < 40; ++step) {
    Press(Key::Tab);
    Settle();
    if (!check_in_sight()) break;
    forward.push_back(FocusedText());
  }
  EXPECT_NE(std::find(forward.begin(), forward.end(), u"Chipset Voltage"), forward.end());
  for (int step = 0; step < 40 && FocusedText() != u"SoC Voltage"; ++step) {
    Press(shift_tab);
    Settle();
    check_in_sight();
  }
  EXPECT_EQ(FocusedText(), u"SoC Voltage");
}

// Enter acts on what a click marked, as a second click would, and not on the item that had the
// keys before the click.
TEST_F(FocusWalkTest, AClickThatMarksSomethingTakesTheKeysWithIt) {
  AddDrive(fake::Drive::Bus::Usb);
  EnterSetup();
  OpenPage({u"Tool", u"BIOS Update Utility"});
  ClickText(u"via Storage Device(s)");
  Press(Key::Enter);
  WaitFor(u"File Path: fs0:\\");
  const std::optional<ui::VisibleText> folder = ui::FindTextContaining(u"<DIR>");
  ASSERT_TRUE(folder);
  Click(folder->bounds.Centre().x, folder->bounds.Centre().y);
  EXPECT_FALSE(Shows(u"File Path: fs0:\\EFI\\")) << "a click only marks";
  Press(Key::Enter);
  EXPECT_TRUE(Shows(u"File Path: fs0:\\EFI\\"));
  Reboot();

  EnterSetup();
  Press(Key::F3);
  ClickText(u"Tuning");
  ClickText(u"Spread Spectrum");
  EXPECT_EQ(FocusedText(), u"Spread Spectrum");
  EXPECT_TRUE(ui::FindTextContaining(u"radio interference"));
  Press(Key::Tab);
  EXPECT_NE(FocusedText(), u"Spread Spectrum");
  EXPECT_FALSE(ui::FindTextContaining(u"radio interference")) << "the help follows the focus";
}

// The header's and the footer's buttons are flat, but the focus outlines them in the accent as it
// does every other control.
TEST_F(FocusWalkTest, TheFocusIsOutlinedInTheHeaderAndTheFooterToo) {
  EnterSetup();
  for (const TextView button : {u"Keyboard", u"Search on FAQ", u"English"}) {
    SCOPED_TRACE(Narrow(button));
    for (int step = 0; step < 60 && FocusedText() != button; ++step) Press(Key::Tab);
    ASSERT_EQ(FocusedText(), button);
    Settle();
    EXPECT_TRUE(IsOutlined());
  }
}

// The wizards' tabs too, whichever tab is open and however the wizard was opened.
TEST_F(FocusWalkTest, TheFocusIsOutlinedOnTheWizardsTabs) {
  struct Case {
    const char* wizard;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"tuning wizard",
       [this] {
         EnterSetup();
         Press(Key::F11);
       }},
      {"RAID wizard", [this] { OpenTheRaidWizardAtEntry(); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.wizard);
    test.open();
    Settle();
    for (const TextView tab : {u"OC", u"RAID"}) {
      SCOPED_TRACE(Narrow(tab));
      for (int step = 0; step < 20 && FocusedText() != tab; ++step) Press(Key::Tab);
      ASSERT_EQ(FocusedText(), tab);
      Settle();
      EXPECT_TRUE(IsOutlined());
    }
    Reboot();
  }
}

// Where the user acts first, and not on the footer's mode button.
TEST_F(FocusWalkTest, TheDashboardStartsOnTheFirstControlOfItsCards) {
  EnterSetup();
  Press(Key::F7);
  EXPECT_EQ(FocusedText(), u"Ovi-Fan Control");
}
