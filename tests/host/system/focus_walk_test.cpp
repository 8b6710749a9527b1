// The keyboard focus across the screens: Tab walks every screen, Shift+Tab walks back the way Tab
// came, and a click gives the keys to what was clicked.
#include "board/raid/raid_array.h"
#include "platform/services.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/tool_requests.h"
#include "setup/screens/screen_stack.h"
#include "tests/host/system/setup_fixture.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/containers/vertical_list_container.h"
#include "ui/widgets/controls/list_box_item.h"
#include "ui/widgets/controls/text_block_item.h"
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
  void OpenTheFrontPage() {
    EnterSetup();
    Press(Key::Escape, Key::Enter);
    WaitFor(u"Start");
  }
  // With a second boot drive.
  void OpenTheBootOrderPage() {
    AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
    Reboot();
    OpenTheFrontPage();
    ClickText(u"Boot Order");
    WaitFor(u"UEFI OS");
  }
  // The RAID driver answers once the disks run in RAID mode.
  void OpenTheRaidDisks() {
    SetupVariable settings = StoredSettings();
    settings.sata_mode = SataMode::Raid;
    StoreSettings(settings);
    Reboot();
    OpenTheRaidWizardAtEntry();
    ClickText(u"PCIE mode");
    ClickText(u"Next");
    WaitFor(u"Storage Configuration");
  }
  // The update utility as the reset that enables the network opens it, then on to the choice of
  // connection.
  void OpenTheConnectionTypes() {
    PrepareToOpenUtility();
    PowerOn();
    ClickText(u"via Internet");
    ClickText(u"Next");
    WaitFor(u"Network Connection");
  }
  // As a reset asked for by the RAID wizard does.
  void OpenTheRaidWizardAtEntry() {
    IgnoreStatus(WriteVariable(kWizardRaidFlag, kStoredBootVariable, AsBytes(uint8_t{1})),
                 "the caller sees whether the wizard opened");
    PowerOn();
    WaitFor(u"SATA mode");
  }

  // What the keys act on: in a list box its marked row, elsewhere the focused item.
  static Text MarkedText() {
    const setup::PageNode* node = setup::PageNode::Of(ui::FocusOrder().focused_view());
    const bool is_list = node && node->style().ItemKind() == ui::ItemType::ListBox;
    const auto* list = is_list ? node->ItemAs<ui::ListBoxItem>() : nullptr;
    const ui::TextBlockItem* row = list ? list->RowAt(list->selected_index()) : nullptr;
    if (!row) return FocusedText();
    for (const ui::VisibleText& shown : ui::VisibleTexts()) {
      for (const ui::View* view = &shown.element->view(); view; view = view->parent()) {
        if (view == &row->view()) return shown.text;
      }
    }
    return Text();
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
      {"front page", [this] { OpenTheFrontPage(); }},
      {"boot order page", [this] { OpenTheBootOrderPage(); }},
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

// Where the screen is one list, Tab walks it as the arrows do.
TEST_F(FocusWalkTest, TabWalksTheStartAndBootOrderPagesAsTheArrowsDo) {
  AddDrive(fake::Drive::Bus::Usb);
  struct Case {
    const char* screen;
    std::function<void()> open;
    Key arrow;
    int steps;  // Along the whole list.
  };
  const Case cases[] = {
      {"front page", [this] { OpenTheFrontPage(); }, Key::Right, 5},
      {"boot order page", [this] { OpenTheBootOrderPage(); }, Key::Down, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.screen);
    test.open();
    Settle();
    const Walk walk = WalkThere(test.steps);
    std::vector<const ui::View*> by_arrows;
    for (int step = 0; step < test.steps; ++step) {
      by_arrows.push_back(ui::FocusOrder().focused_view());
      Press(test.arrow);
    }
    EXPECT_EQ(walk.forward, by_arrows);
    Reboot();
  }
}

// From its left end to its right, on both main screens.
TEST_F(FocusWalkTest, TabRunsAlongTheFooterFromLeftToRight) {
  EnterSetup();
  for (const char* screen : {"advanced frame", "dashboard"}) {
    SCOPED_TRACE(screen);
    const auto in_footer = [] {
      return ui::FocusOrder().focused_view()->placement().screen_y() >= 704;
    };
    for (int step = 0; step < 80 && !in_footer(); ++step) Press(Key::Tab);
    EXPECT_EQ(FocusedText(), u"Keyboard");
    std::vector<int> lefts;
    for (int step = 0; step < 10 && in_footer(); ++step) {
      lefts.push_back(ui::FocusOrder().focused_view()->placement().screen_x());
      Press(Key::Tab);
    }
    EXPECT_GE(lefts.size(), 4u);
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << testing::PrintToString(lefts);
    Press(Key::F7);
  }
}

// Each list and set of tiles: the item clicked has the keys, so that an arrow goes on from it and
// Enter acts on it, not on what had the focus before or what choosing it would lead to.
TEST_F(FocusWalkTest, AClickGivesTheKeysToWhatWasClicked) {
  AddDrive(fake::Drive::Bus::Usb);
  AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
  struct Case {
    const char* screen;
    std::function<void()> open;
    TextView clicked;  // Or a part of it.
    Key key;
    TextView then;  // What has the focus after the key; for Enter, what must not be shown.
    bool enter = false;
  };
  // Setup, then a function key and the clicks that lead on from what it opens.
  const auto from_key = [this](Key key, std::vector<TextView> clicks = {}) {
    return [this, key, clicks] {
      EnterSetup();
      Press(key);
      for (const TextView text : clicks) ClickText(text);
    };
  };
  const Case cases[] = {
      {"advanced frame's rows",
       [this] {
         EnterSetup();
         OpenPage({u"Main"});
       },
       u"System Time", Key::Down, u"Asset Tag"},
      {"dashboard's boot list", from_key(Key::F7), u"UEFI OS", Key::Down, u"USB Drive"},
      {"tree map's pages", from_key(Key::F3), u"Main", Key::Down, u"Tuning"},
      {"tree map's tree", from_key(Key::F3), u"System Time", Key::Down, u"Asset Tag"},
      {"fan list", from_key(Key::F6), u"CPU FAN", Key::Down, u"CHA1 FAN"},
      {"fan presets", from_key(Key::F6), u"Silent", Key::Right, u"Turbo"},
      {"RAID ports", [this] { OpenTheRaidWizardAtEntry(); }, u"PCIE mode", Key::Right,
       u"SATA mode"},
      {"RAID disks", [this] { OpenTheRaidDisks(); }, u"GB, PCIe", Key::Enter, u"Easy Backup", true},
      {"RAID functions",
       [this] {
         OpenTheRaidDisks();
         ClickText(u"Next");
       },
       u"Easy Backup", Key::Right, u"Super Speed"},
      {"RAID volumes",
       [this] {
         for (const uint8_t members : {0b000011, 0b110000}) {
           IgnoreStatus(board::RaidArray::Read().Create({RaidLevel::Raid0, members}),
                        "the box below shows whether both were made");
         }
         OpenTheRaidDisks();
         ClickText(u"RAID Volume info");
       },
       u"Volume1", Key::Right, u"Volume2"},
      {"tuning wizard's scenarios", from_key(Key::F11, {u"Next"}), u"Daily Computing", Key::Right,
       u"Gaming/Media Editing"},
      {"tuning wizard's coolers", from_key(Key::F11, {u"Next", u"Daily Computing", u"Next"}),
       u"Box cooler", Key::Right, u"Tower cooler"},
      {"update methods",
       [this] {
         EnterSetup();
         OpenPage({u"Tool", u"BIOS Update Utility"});
       },
       u"via Storage Device(s)", Key::Down, u"via Internet"},
      {"boot order page", [this] { OpenTheBootOrderPage(); }, u"UEFI OS", Key::Down, u"USB Drive"},
      {"date and time box",
       [this] {
         EnterSetup();
         ClickText(u"Friday");
       },
       u"2024", Key::Left, u"15"},
      {"connection types", [this] { OpenTheConnectionTypes(); }, u"DHCP", Key::Right, u"PPPoE"},
      {"update utility's drives",
       [this] {
         EnterSetup();
         OpenPage({u"Tool", u"BIOS Update Utility"});
         ClickText(u"via Storage Device(s)");
         Press(Key::Enter);
       },
       u"fs0:\\ [", Key::Down, u"fs1:\\ ["},
      {"settings profile's drives",
       [this] {
         EnterSetup();
         OpenPage({u"Tool", u"Settings Profile"});
       },
       u"fs1:\\", Key::Down, u"fs2:\\"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.screen);
    test.open();
    Settle();
    std::optional<ui::VisibleText> clicked = ui::FindText(test.clicked);
    if (!clicked) clicked = ui::FindTextContaining(test.clicked);
    ASSERT_TRUE(clicked);
    Click(clicked->bounds.Centre().x, clicked->bounds.Centre().y);
    Settle();
    EXPECT_EQ(MarkedText(), clicked->text);
    Press(test.key);
    Settle();
    if (test.enter) {
      EXPECT_EQ(MarkedText(), clicked->text) << "Enter on it did nothing";
      EXPECT_FALSE(Shows(test.then)) << "Enter pressed Next";
    } else {
      EXPECT_NE(MarkedText().find(test.then), Text::npos) << Narrow(MarkedText());
    }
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

// What a header button opens starts where its function key's opening does: the click that opened
// it gives the keys to the new screen as it sees fit.
TEST_F(FocusWalkTest, AClickedHeaderButtonOpensItsScreenAsItsKeyDoes) {
  struct Case {
    const char* screen;
    Key key;
    TextView button;
  };
  const Case cases[] = {
      {"tree map", Key::F3, u"(F3)"},
      {"fan page", Key::F6, u"Ovi-Fan Control(F6)"},
      {"tuning wizard", Key::F11, u"YV Tuning Wizard(F11)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.screen);
    EnterSetup();
    Press(test.key);
    Settle();
    const Text by_key = FocusedText();
    Reboot();
    EnterSetup();
    const std::optional<ui::VisibleText> button = ui::FindTextContaining(test.button);
    ASSERT_TRUE(button);
    Click(button->bounds.Centre().x, button->bounds.Centre().y);
    Settle();
    EXPECT_EQ(Narrow(FocusedText()), Narrow(by_key));
    Reboot();
  }
}
