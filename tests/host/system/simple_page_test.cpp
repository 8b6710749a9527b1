#include <gmock/gmock.h>

#include "board/raid/raid_array.h"
#include "engine/boot/options/order_variables.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "engine/core/variables/default_caches.h"
#include "platform/format.h"
#include "platform/protocols/platform_register.h"
#include "platform/services.h"
#include "platform/variables/board_item_control.h"
#include "platform/variables/overclock_mode.h"
#include "setup/model/value_editor.h"
#include "setup/screens/screen_stack.h"
#include "strings/simple_page.h"
#include "tests/host/system/setup_fixture.h"
#include "ui/widgets/charts/fan_icon_item.h"

namespace {

using boot::Order;

class SimplePageTest : public SetupTest {
 protected:
  SimplePageTest() {
    SetupVariable settings = StoredSettings();
    settings.start_in_simple_mode = 1;
    StoreSettings(settings);
  }

  // Boot#### named "Option N", in place of the board's own. None of them can be started.
  void SetBootOptions(const Order& order, uint16_t odd_one, uint32_t its_attributes) {
    for (const ListedVariable& variable : ListVariables()) {
      if (OptionNumberOf(kBootOptionPrefix, variable.name))
        IgnoreStatus(DeleteVariable(variable.id()), "the test judges the step by what follows");
    }
    for (const uint16_t number : order) {
      LoadOption option;
      option.description = FormatWideString(u"Option %d", number);
      option.path.AppendFile(u"\\missing.efi");
      if (number == odd_one) option.attributes = its_attributes;
      IgnoreStatus(
          WriteVariable(GlobalVariable(OptionVariableName(kBootOptionPrefix, number).c_str()),
                        kStoredRuntimeVariable, option.Serialize()),
          "the test judges the step by what follows");
    }
    IgnoreStatus(WriteVariable(boot::kBootKind.order, kStoredRuntimeVariable, ElementBytes(order)),
                 "the test judges the step by what follows");
  }

  static gfx::Rect Where(TextView text) { return ui::FindText(text).value().bounds; }

  void DragOnto(TextView moved, TextView target) {
    const gfx::Point from = Where(moved).Centre();
    Drag(from.x, from.y, from.x - 30, Where(target).Centre().y);
  }

  void Save() {
    Press(Key::F10, Key::Enter);
    ASSERT_TRUE(RunToReset());
  }

  static int CountTurningFans(const setup::PageNode& node) {
    const bool is_fan = node.style().ItemKind() == ui::ItemType::FanIcon &&
                        node.view()->width() == node.view()->height();
    int count = is_fan && node.ItemAs<ui::FanIconItem>()->IsSpinning();
    for (const Ref<setup::PageNode>& child : node.children()) count += CountTurningFans(*child);
    return count;
  }

  static constexpr uint32_t kHidden = LoadOption::kActive | LoadOption::kHidden;
};

TEST_F(SimplePageTest, OpensAtEntryAndSavesTheDraggedOrderAndTheProfile) {
  SetBootOptions({1, 2, 3}, 2, kHidden);
  EnterSetup();
  EXPECT_TRUE(ui::FindTextContaining(u"VELLUM KA9-ONE    BIOS Ver. "));
  EXPECT_TRUE(Shows(u"Memory: 16384 MB (DDR4 2400MHz)") && Shows(u"DIMM_A2: N/A"));
  EXPECT_TRUE(Shows(u"M.2: N/A"));
  EXPECT_FALSE(Shows(u"Option 2"));

  DragOnto(u"Option 3", u"Option 1");
  ClickText(u"Normal");
  EXPECT_EQ(EditedSettings().tuning_profile, TuningProfile::Normal);
  Save();
  EXPECT_EQ(boot::StoredOrder(boot::kBootKind), (Order{3, 2, 1}));
  EXPECT_EQ(StoredSettings().tuning_profile, TuningProfile::Optimal);
  const OverclockMode mode = *ReadVariable<OverclockMode>(IdOf<OverclockMode>());
  EXPECT_EQ(mode.automatic_overclock, 1);
  EXPECT_EQ(mode.power_saving, 0);
}

TEST_F(SimplePageTest, ATileDraggedPastTwoOthersStaysInLineAndTheKeysFollow) {
  SetBootOptions({0, 7, 1, 2}, 7, kHidden);
  EnterSetup();
  const gfx::Rect first = Where(u"Option 0");
  const gfx::Rect last = Where(u"Option 2");
  DragOnto(u"Option 0", u"Option 2");
  EXPECT_EQ(Where(u"Option 1"), first);
  EXPECT_EQ(Where(u"Option 0"), last);
  ClickText(u"Option 1");
  Press(Key::Down);
  EXPECT_EQ(FocusedText(), u"Option 2");
  Press(Key::Down);
  EXPECT_EQ(FocusedText(), u"Option 0");

  ClickText(u"Switch all");
  EXPECT_FALSE(Shows(u"YV System Tuning") || Shows(u"Switch all"));
  EXPECT_LT(Where(u"Option 1").top, first.top);
  ClickText(u"Show less");
  EXPECT_EQ(Where(u"Option 1"), first);
  EXPECT_TRUE(Shows(u"Switch all") && !Shows(u"Show less"));
  Save();
  EXPECT_EQ(boot::StoredOrder(boot::kBootKind), (Order{1, 7, 2, 0}));
}

TEST_F(SimplePageTest, PlusAndMinusMoveTheFocusedEntryAsADragWould) {
  SetBootOptions({1, 2, 3}, 2, kHidden);
  EnterSetup();
  ClickText(u"Option 1");
  Type(u"-");
  EXPECT_EQ(FocusedText(), u"Option 1");
  EXPECT_LT(Where(u"Option 3").top, Where(u"Option 1").top);
  Type(u"-++");
  EXPECT_EQ(FocusedText(), u"Option 1");
  Press(Key::Down);
  Type(u"+");
  EXPECT_EQ(FocusedText(), u"Option 3");
  Save();
  EXPECT_EQ(boot::StoredOrder(boot::kBootKind), (Order{3, 2, 1}));
}

TEST_F(SimplePageTest, StrayAndInterruptedDragsCountInAScrolledList) {
  SetBootOptions({1, 2, 3, 4, 5, 6, 7, 8}, 0, 0);
  EnterSetup();
  ClickText(u"Option 1");
  for (int i = 0; i < 7; ++i) Press(Key::Down);
  Settle();
  const gfx::Point last = Where(u"Option 8").Centre();
  const int above = Where(u"Option 7").Centre().y;
  Drag(last.x, last.y, last.x - 400, above);
  EXPECT_LT(Where(u"Option 8").top, Where(u"Option 7").top);

  const gfx::Point third_last = Where(u"Option 6").Centre();
  MovePointer(third_last.x, third_last.y);
  HoldButton(Button::Left);
  for (int y = third_last.y; y <= above; y += 4) MovePointer(third_last.x, y);
  Press(Key::F10);
  HoldButton(Button::None);
  Press(Key::Escape);
  EXPECT_LT(Where(u"Option 8").top, Where(u"Option 6").top);

  Press(Key::F7, Key::F7);
  EXPECT_TRUE(Shows(u"Option 1"));
  Save();
  EXPECT_EQ(boot::StoredOrder(boot::kBootKind), (Order{1, 2, 3, 4, 5, 8, 6, 7}));
}

TEST_F(SimplePageTest, TheDrivesStayListedUntilRaidModeIsSaved) {
  SetupVariable settings = StoredSettings();
  settings.start_in_simple_mode = 0;
  StoreSettings(settings);
  EnterSetup();
  EditedSettings().sata_mode = SataMode::Raid;
  Press(Key::F7);
  EXPECT_TRUE(Shows(u"M.2: N/A"));
  Save();
  Reboot();
  EnterSetup();
  Press(Key::F7);
  WaitFor(u"SATA Information");
  EXPECT_FALSE(Shows(u"M.2: N/A"));
  // The card says where the drives went.
  EXPECT_TRUE(Shows(u"No RAID volume yet."));
  IgnoreStatus(board::RaidArray::Read().Create({RaidLevel::Raid1, 0b110000}),
               "the test judges the step by what follows");
  Reboot();
  EnterSetup();
  Press(Key::F7);
  Screenshot("raid_card");
  EXPECT_TRUE(Shows(u"Volume1: RAID 1, 465 GB"));
  EXPECT_FALSE(Shows(u"No RAID volume yet."));
}

TEST_F(SimplePageTest, ADragReachesTheFrameAndDoesNotOverrideALaterDiscard) {
  SetBootOptions({1, 2, 3}, 2, 0);
  EnterSetup();
  DragOnto(u"Option 3", u"Option 1");
  Press(Key::F7);
  OpenPage({u"Boot"});
  EXPECT_EQ(boot::CachedOrder(boot::kBootKind).front(), 3);
  Press(Key::F2, Key::Enter, Key::F7);
  EXPECT_LT(Where(u"Option 1").top, Where(u"Option 3").top);
  Save();
  EXPECT_EQ(boot::StoredOrder(boot::kBootKind), (Order{1, 3, 2}));
}

TEST_F(SimplePageTest, TheFramesBootRowsLeaveOutAHiddenOption) {
  SetBootOptions({1, 2, 3}, 2, kHidden);
  EnterSetup();
  Press(Key::F7);
  OpenPage({u"Boot"});
  Press(Key::End);
  EXPECT_EQ(FocusedText(), u"Option 3");
  Press(Key::Up);
  EXPECT_EQ(FocusedText(), u"Option 1");
}

TEST_F(SimplePageTest, ADiscardedProfileIsNotTakenForACustomizedOne) {
  EnterSetup();
  ClickText(u"Normal");
  Press(Key::F7, Key::F2, Key::Enter, Key::F7);
  EXPECT_EQ(EditedSettings().tuning_profile, TuningProfile::Normal);
}

TEST_F(SimplePageTest, TheMemoryProfileTakesEffectAfterASaveAndTheDefaultsTakeItBack) {
  EnterSetup();
  ClickText(u"Disabled");
  Screenshot("memory_profiles");
  ClickText(u"Profile#1");
  EXPECT_TRUE(Shows(u"DDR4-3200 16-18-18-38 1.35V"));
  Save();
  Reboot();
  EnterSetup();
  EXPECT_TRUE(Shows(u"Memory: 16384 MB (DDR4 3200MHz)") && Shows(u"Profile#1"));

  ClickText(u"Normal");
  Press(Key::F5, Key::Enter);
  EXPECT_TRUE(Shows(u"Normal"));
  EXPECT_FALSE(Shows(u"Profile#1"));
  EXPECT_EQ(EditedSettings().memory_profile, 0);
}

TEST_F(SimplePageTest, TheProfilesGoRoundWithoutCustomized) {
  SetupVariable settings = StoredSettings();
  settings.tuning_profile = TuningProfile::Customized;
  settings.sata_mode = SataMode::Raid;
  StoreSettings(settings);
  EnterSetup();
  EXPECT_FALSE(Shows(u"M.2: N/A"));
  ClickText(u"Customized");
  const auto expect_round = [&](std::initializer_list<TextView> names) {
    for (const TextView name : names) {
      Press(Key::Enter);
      EXPECT_TRUE(Shows(name)) << Narrow(name);
    }
  };
  // The board's processor is of a kind without the power-saving profile.
  expect_round({u"Optimal", u"Normal"});
  Press(Key::Left);
  expect_round({u"Optimal", u"Normal"});

  IgnoreStatus(UninstallProtocol(LocateHandles<PlatformRegisterProtocol>().front(),
                                 *LocateProtocol<PlatformRegisterProtocol>()),
               "the test judges the step by what follows");
  expect_round({u"Power Saving", u"Optimal"});
  Press(Key::Right);
  expect_round({u"Power Saving", u"Normal"});
}

TEST_F(SimplePageTest, ReadingsFollowTheSensorsAndFansTurnOnlyOnShow) {
  EnterSetup();
  const setup::Screen& page = *setup::Screens().TopScreen();
  const Text speed = ui::FindTextContaining(u" RPM").value().text;
  EXPECT_TRUE(RunUntil([&] { return ui::FindTextContaining(u" RPM")->text != speed; }));
  EXPECT_GT(CountTurningFans(page.root()), 0);
  Press(Key::F7);
  EXPECT_EQ(CountTurningFans(page.root()), 0);
}

TEST_F(SimplePageTest, TheBootMenuSkipsDisabledEntries) {
  AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
  AddBootDrive(fake::Drive::Bus::Usb, u"OTHER");
  Reboot();
  const Text first = OptionVariableName(kBootOptionPrefix, boot::StoredOrder(boot::kBootKind)[0]);
  LoadOption option = *LoadOption::Parse(variables().Value(first));
  option.attributes = 0;
  IgnoreStatus(
      WriteVariable(GlobalVariable(first.c_str()), kStoredRuntimeVariable, option.Serialize()),
      "the test judges the step by what follows");
  EnterSetup();
  Press(Key::F8);
  Screenshot("boot_menu");
  Press(Key::Down, Key::Enter);
  EXPECT_EQ(booted_, std::vector<Text>{u"OTHER"});
}

TEST_F(SimplePageTest, TheFramesOwnKeysRestHereAndTheBootMenuKeyOnTheFrame) {
  EnterSetup();
  const setup::Screen* page = setup::Screens().TopScreen();
  for (const auto& [key, name] : {std::pair{Key::F1, "F1"}, std::pair{Key::F2, "F2"},
                                  std::pair{Key::F3, "F3"}, std::pair{Key::Escape, "Esc"}}) {
    Press(key);
    EXPECT_EQ(setup::Screens().TopScreen(), page) << name;
  }
  Press(Key::F5);
  EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
  Press(Key::Escape, Key::F10);
  EXPECT_NE(setup::Screens().TopScreen(), page) << "the save and reset popup";
  Press(Key::Escape, Key::F7);
  const setup::Screen* frame = setup::Screens().TopScreen();
  ASSERT_NE(frame, page);
  Press(Key::F8);
  EXPECT_EQ(setup::Screens().TopScreen(), frame);
}

TEST_F(SimplePageTest, TabReachesEveryCardsControlAndUpLeadsBackFromTheFooter) {
  SetBootOptions({1, 2}, 0, 0);
  EnterSetup();
  std::vector<Text> stops;
  for (int step = 0; step < 40; ++step) {
    Press(Key::Tab);
    if (!stops.empty() && FocusedText() == stops.front()) break;
    stops.push_back(FocusedText());
  }
  for (const TextView control :
       {u"English", u"Ovi-Fan Control", u"Disabled", u"Normal", u"Switch all", u"Option 1",
        u"Option 2", u"Boot Menu(F8)", u"Default(F5)", u"Save & Exit(F10)", u"Advanced Mode(F7)"}) {
    EXPECT_THAT(stops, testing::Contains(Text(control))) << Narrow(control);
  }

  for (int step = 0; step < 40 && FocusedText() != u"Boot Menu(F8)"; ++step) Press(Key::Tab);
  ClickText(u"Save & Exit(F10)");
  Press(Key::Escape, Key::Up);
  EXPECT_EQ(FocusedText(), u"Boot Menu(F8)");
  Press(Key::Up);
  EXPECT_EQ(FocusedText(), u"Option 2");
}

TEST_F(SimplePageTest, WithNothingToBootTheButtonSaysSoAndTheKeyCanBeSwitchedOff) {
  constexpr TextView kMessage = u"The system cannot find any bootable devices.";
  SetBootOptions({1}, 1, 0);
  IgnoreStatus(
      WriteVariable(IdOf<BoardItemControl>(), kStoredBootVariable, AsBytes(BoardItemControl{})),
      "the test judges the step by what follows");
  EnterSetup();
  Press(Key::F8);
  EXPECT_FALSE(Shows(kMessage));
  ClickText(u"Boot Menu(F8)");
  EXPECT_TRUE(Shows(kMessage));
}

TEST_F(SimplePageTest, NoTextOfItOrItsNeighboursIsCutInAnyLanguage) {
  EnterSetup();
  for (size_t language = 0; language < engine::Languages().size(); ++language) {
    const auto check = [&](const std::string& screen) {
      Settle();
      Screenshot(screen + "_" + engine::CurrentLanguage());
      EXPECT_EQ(ui::TruncatedTexts(), std::vector<Text>()) << screen << language;
    };
    IgnoreStatus(setup::ChooseLanguage(language), "the test judges the step by what follows");
    engine::RememberLanguage();
    setup::Screens().RefreshAllPageRoots();
    check("simple");
    ClickText(engine::GetText(strings::SwitchAllButton));
    check("simple_tall");
    ClickText(engine::GetText(strings::ShowLessButton));
    Press(Key::F7, Key::F3);
    check("tree");
    Press(Key::Escape, Key::Escape, Key::Enter);
    check("front");
    Press(Key::Enter);
  }
}

}  // namespace
