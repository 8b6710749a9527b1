#include "engine/textui/application/application.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/password_value.h"
#include "engine/core/variables/current_values.h"
#include "engine/textui/application/menu_strip_control.h"
#include "engine/textui/controls/control_factory.h"
#include "engine/textui/controls/date_time_rows.h"
#include "engine/textui/input/input_poller.h"
#include "engine/textui/layout_metrics.h"
#include "engine/textui/screen/text_screen.h"
#include "engine/textui/version_banner.h"
#include "forms/text_pages.h"
#include "platform/byte_reader.h"
#include "platform/variables.h"
#include "tests/host/engine_core/forms_driver.h"
#include "tests/host/engine_textui/text_ui_fixture.h"

namespace textui {
namespace {

namespace bench = forms::text_pages;
using engine::MouseEvent;

class TextApplicationTest : public TextUiTest {
 protected:
  void SetUp() override {
    IgnoreStatus(WriteVariable(IdOf<bench::BenchStore>(), kStoredRuntimeVariable,
                               AsBytes(bench::BenchStore{
                                   .mode = 3, .stray = 0x70007, .level = 20, .order = {2, 1, 3}})),
                 "the test judges the step by what follows");
    ASSERT_EQ(engine::LoadSetupData(ImageHandle()), Status::Success);
    ASSERT_EQ(engine::PrepareSetupData(), Status::Success);
    MakeTabs();
    SetVersionBanner();
    application_ = *Application::Create([this](HotKey key) { hot_keys_.push_back(key); });
    application_->SelectTopLevelPage(BenchPage(bench::form::kMain).index);
    Start([this] { RunApplication(); });
    Settle();
  }

  void TearDown() override {
    application_->set_exit_requested(true);
    EXPECT_TRUE(RunToEnd()) << "a dialog is still open";
    Application::Destroy();
  }

  // As the boot flow does on the way into setup: the forms that the board's first one leads to
  // become the top-level pages. The test's formset gets the last tab.
  static void MakeTabs() {
    const engine::PageIndex hub = TopLevelPages().front();
    for (engine::Page& page : engine::Model().pages()) {
      if (page.parent == hub) page.parent = engine::kRootPage;
    }
    engine::FindPage(hub)->hidden = true;
    BenchPage(bench::form::kMain).hidden = false;
  }

  void RunApplication() {
    InputPoller poller;
    while (!application_->exit_requested()) {
      if (application_->page_changed() || redraw_) application_->Draw();
      TheTextScreen().FlushScreenRows();
      Action action = mouse_ ? Action(*std::exchange(mouse_, {})) : poller.WaitForAction();
      redraw_ = !action.ticks();
      redraw_ |= application_->HandleAction(action);
    }
  }

  void Settle() { RunFor(Milliseconds(250)); }

  void Mouse(int column, int row, MouseEvent event) {
    mouse_ = {row, column, event};
    Settle();
  }

  static engine::Page& BenchPage(efi::FormId form) {
    return *engine::FindPage(engine::Model().FindPageInFormset(bench::kGuid, form)->index);
  }

  static engine::Control& BenchControl(engine::ControlKind kind) {
    const auto& controls = BenchPage(bench::form::kMain).controls;
    return **std::find_if(controls.begin(), controls.end(),
                          [kind](const auto* control) { return control->kind == kind; });
  }

  static bench::BenchStore& Values() { return *engine::FindCached<bench::BenchStore>(); }

  // The prompt that is drawn in white.
  std::string Focused() {
    for (size_t row = 3; row < 28; ++row) {
      const std::string prompt = TextAt(3, row, 36);
      if (AttributeAt(3, row) == 0x7F) return prompt.substr(0, prompt.find_last_not_of(' ') + 1);
    }
    return "";
  }

  void Focus(std::string_view prompt) {
    for (int tries = 0; tries < 30 && Focused() != prompt; ++tries) Press(Key::Down);
    ASSERT_EQ(Focused(), prompt);
  }

  void WithdrawFormsOnCallback() {
    driver_.on_callback = [this](const FormsDriver::Call&) {
      auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
      return database->RemovePackageList(database, driver_.handle());
    };
  }

  FormsDriver driver_{bench::kPackage, bench::kStringPackage};
  Application* application_ = nullptr;
  std::vector<HotKey> hot_keys_;
  std::optional<engine::MouseRecord> mouse_;
  bool redraw_ = false;
};

TEST_F(TextApplicationTest, DrawsEveryKindOfControl) {
  EXPECT_EQ(Picture(0, 0, 100, 31), R"(
                                     UEFI Setup Utility - 2026
    My Favorites  Main  Tuning  Advanced  Monitor  Boot  Tool  Exit  Bench

   Values                                                          How hard it works.
   Version                              1.0
   Mode                                 [Fast]
   Stray                                [High]
   Grayed                               [Disabled]
   Level                                20
   Offset                               0
   Order                                [B]
                                        [A]
                                        [C]
   Owner
   Secret
   Date                                 [Friday 03/15/2024]
   Time                                 [10:20:30]                 →←: Select Screen
   Action                                                          ↑↓: Select Item
   Defaults                                                        Enter: Select
 ► Long                                                            +/-: Change Opt.
 ► Empty                                                           F1: General Help
 ► Modal                                                           F2: Previous Values
                                                                   F3: Optimized Defaults
                                                                   F4: Save & Exit
                                                                   ESC: Exit





                                Version 1.10.0100. Released in 2026
)");
  EXPECT_EQ(Focused(), "Mode");
  EXPECT_EQ(AttributeAt(3, 7), 0x78) << "grayed out";
  EXPECT_EQ(+Values().stray, 0x20002u) << "a value that is no option falls to the default";
}

TEST_F(TextApplicationTest, ASmallScreenHasItsOwnLayout) {
  Singleton<LayoutMetrics>() = {};
  TheTextScreen().SetSize(kFallbackColumns, kFallbackRows);
  TheTextScreen().ClearTextScreen();
  application_->OpenRebuiltPage(application_->current_page());
  Settle();
  EXPECT_EQ(Picture(0, 3, 80, 2) + Picture(0, 21, 80, 3), R"(
   Values                                             How hard it works.
   Version                 1.0

 ► Modal                                              ESC: Exit

                      Version 1.10.0100. Released in 2026
)");
}

TEST_F(TextApplicationTest, TheStripReachesEveryPageOfTheBoard) {
  const std::vector<engine::PageIndex> tabs = TopLevelPages();
  ASSERT_GT(tabs.size(), 1u);
  ASSERT_EQ(application_->current_page(), tabs.back());
  for (engine::PageIndex tab : tabs) {
    Press(Key::Right);
    EXPECT_EQ(application_->current_page(), tab);
  }
  Press(Key::F10, Key::Escape);
  EXPECT_EQ(hot_keys_, (std::vector{HotKey::SaveAndReset, HotKey::Exit}));

  application_->OpenPage(engine::kRootPage);
  Settle();
  EXPECT_EQ(Focused(), "Load Fail-Safe Defaults");
}

TEST_F(TextApplicationTest, OverlongTabsAndHelpScroll) {
  engine::Page& page = BenchPage(bench::form::kMain);
  const StringId help = BenchControl(engine::ControlKind::OneOf).help;
  engine::SetHiiStringAllLanguages(page.handle, page.title, Text(200, u'T'));
  engine::SetHiiStringAllLanguages(page.handle, help, u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13");
  Type(u"kmmmmk");
  EXPECT_EQ(Picture(67, 3, 2, 1) + Picture(67, 13, 2, 1), "\n2\n\n12\n");
  EXPECT_EQ(TextAt(2, 1, 4) + TextAt(91, 1, 9), "◄ TTT...     ");
  Press(Key::Left);
  EXPECT_EQ(TextAt(2, 1, 1) + TextAt(99, 1, 1), " ►");
}

TEST_F(TextApplicationTest, ARefreshedValueWaitsForTheEditToEnd) {
  BenchControl(engine::ControlKind::OneOf).refresh_interval = 1;
  application_->OpenRebuiltPage(application_->current_page());
  Settle();
  Focus("Level");
  Press(u'1');
  bench::BenchStore stored = Values();
  stored.mode = 2;
  IgnoreStatus(WriteVariable(IdOf<bench::BenchStore>(), kStoredRuntimeVariable, AsBytes(stored)),
               "the test judges the step by what follows");
  Settle();
  EXPECT_EQ(Values().mode, 3);
  Type(u"5\r");
  EXPECT_TRUE(RunUntil([this] { return console().Shows(u"[Normal]"); }));
}

TEST_F(TextApplicationTest, SubPagesOpenAndLeadBack) {
  Focus("Empty");
  Press(Key::Enter, Key::Down, Key::End, Key::Enter, Key::Right);
  EXPECT_EQ(application_->current_page(), BenchPage(bench::form::kEmpty).index);
  Press(Key::Escape);
  EXPECT_EQ(Focused(), "Empty");

  Press(Key::Down, Key::Enter, Key::Escape, Key::F10);
  EXPECT_EQ(Focused(), "Back") << "a modal page keeps the user";
  EXPECT_TRUE(hot_keys_.empty());

  engine::Page& orphan = BenchPage(bench::form::kEmpty);
  orphan.parent = orphan.index;
  application_->OpenPage(orphan.index);
  Press(Key::Down, Key::Escape);
  EXPECT_EQ(hot_keys_, std::vector{HotKey::Exit});
}

TEST_F(TextApplicationTest, APageWithoutAParentLeadsBackTheWayItWasReached) {
  engine::Page& empty = BenchPage(bench::form::kEmpty);
  empty.parent = engine::kRootPage;
  empty.hidden = true;
  Focus("Empty");
  Press(Key::Enter);
  ASSERT_EQ(application_->current_page(), empty.index);
  Press(Key::Escape);
  EXPECT_EQ(Focused(), "Empty") << "the tab shown first is where the way began";
  EXPECT_TRUE(hot_keys_.empty());
}

TEST_F(TextApplicationTest, AReturnOnTheWayForgetsWhatCameAfter) {
  const engine::Page& b = BenchPage(bench::form::kLong);
  const engine::Page& c = BenchPage(bench::form::kEmpty);
  const engine::Page& d = BenchPage(bench::form::kTall);
  PageHistory history;
  for (const engine::Page* page : {&b, &c, &d}) history.RecordPageVisit(*page);
  EXPECT_EQ(history.FindPageInHistory(d), c.index);
  EXPECT_EQ(history.FindPageInHistory(b), std::nullopt) << "the first was reached from nowhere";
  history.RecordPageVisit(b);
  EXPECT_EQ(history.FindPageInHistory(c), std::nullopt);
  history.RecordPageVisit(c);
  EXPECT_EQ(history.FindPageInHistory(c), b.index);
}

TEST_F(TextApplicationTest, ALockKeyIsSwallowedButNotAnUnusedLetter) {
  constexpr uint32_t kCapsLock = 31;
  const std::pair<KeyRecord, bool> keys[] = {
      {{.toggle_state = efi::kKeyStateExposed, .physical_key = kCapsLock}, true},
      {{.character = u'q'}, false},
  };
  for (const auto& [key, taken] : keys) {
    Action action(key);
    EXPECT_EQ(application_->HandleAction(action), taken) << key.physical_key;
  }
}

// Frames pass no mouse action on, so the control gets them directly.
TEST_F(TextApplicationTest, AnEntryOfAnOrderedListCanBeDragged) {
  const auto control = CreateControl(*application_, BenchControl(engine::ControlKind::OrderedList));
  control->SetFocus(true);
  const auto down_on = [](int row) { return engine::MouseRecord{row, 50, MouseEvent::LeftDown}; };
  const KeyRecord enter{.character = u'\r'};
  for (Action action : std::vector<Action>{enter, down_on(14), down_on(15), down_on(16), enter}) {
    control->HandleAction(action);
  }
  EXPECT_EQ(ToVector(Values().order), (ByteVector{1, 3, 2}));
}

TEST_F(TextApplicationTest, TheBootOrderIsEditedByMoves) {
  using Order = std::array<uint16_t, 3>;
  constexpr auto kBootOrder = engine::variable::kBootOrder;
  static const auto cached = [] { return *ReadAt<Order>(engine::CurrentValues().Get(kBootOrder)); };
  struct Mover : engine::BootManagerPort {
    std::optional<ByteVector> EditOrder(engine::VariableIndex, size_t offset,
                                        uint16_t choice) override {
      Order order = cached();
      std::swap(order.at(offset / sizeof choice), *std::find(order.begin(), order.end(), choice));
      return ToVector(AsBytes(order));
    }
    std::optional<uint16_t> OrderNeighbour(engine::VariableIndex, size_t, bool up) override {
      return cached()[up ? 0 : 1];
    }
  };
  ConnectPort<engine::BootManagerPort>(Singleton<Mover>());
  engine::CurrentValues().Set(kBootOrder, AsBytes(Order{1, 2, 3}));
  const auto bind = [&](engine::ControlKind kind, size_t width) -> engine::Control& {
    engine::Control& control = BenchControl(kind);
    control.variable = kBootOrder;
    control.offset = 0;
    control.width = width;
    return control;
  };
  bind(engine::ControlKind::OneOf, sizeof(uint16_t)).reset_required = true;
  bind(engine::ControlKind::OrderedList, sizeof(Order));
  application_->OpenRebuiltPage(application_->current_page());
  Settle();

  Press(u'-');
  EXPECT_EQ(cached(), (Order{2, 1, 3}));
  EXPECT_TRUE(engine::TheEngineState().ResetRequested());
  Focus("Order");
  Press(Key::Enter, Key::Down, u'-', Key::Enter);
  EXPECT_EQ(cached(), (Order{2, 3, 1}));
}

TEST_F(TextApplicationTest, AReferenceIsCarriedOutUnlessItsDriverWithdrawsIt) {
  struct Overrides : engine::BootManagerPort {
    bool BootOverride(engine::Control&) override { return ++count; }
    int count = 0;
  };
  Overrides& overrides = Singleton<Overrides>();
  ConnectPort<engine::BootManagerPort>(overrides);
  BenchControl(engine::ControlKind::Reference).has_callback = true;
  application_->OpenRebuiltPage(application_->current_page());
  Settle();
  Focus("Long");
  Press(Key::Enter, Key::Escape);
  EXPECT_EQ(overrides.count, 1);

  WithdrawFormsOnCallback();
  Focus("Long");
  Press(Key::Enter);
  EXPECT_EQ(overrides.count, 1);
}

TEST_F(TextApplicationTest, ALongPageScrollsAndShrinks) {
  Focus("Long");
  Press(Key::Enter);
  EXPECT_EQ(TextAt(65, 3, 1) + TextAt(65, 4, 1) + TextAt(65, 26, 1) + TextAt(65, 27, 1), "▲█░▼");
  EXPECT_FALSE(console().Shows(u"Last"));

  const std::pair<Key, const char*> steps[] = {
      {Key::Up, "Last"},   {Key::Down, "Hide"},     {Key::End, "Last"},   {Key::Up, "Group 9"},
      {Key::Home, "Hide"}, {Key::PageDown, "Last"}, {Key::PageUp, "Hide"}};
  for (const auto& [key, focused] : steps) {
    Press(key);
    EXPECT_EQ(Focused(), focused);
    EXPECT_EQ(TextAt(65, 26, 1), console().Shows(u"Last") ? "█" : "░");
  }
  Press(u'+');
  EXPECT_EQ(Picture(3, 3, 63, 3),
            "\nHide                                 [Enabled]\nLast                                "
            " [Disabled]\n\n");
}

TEST_F(TextApplicationTest, TheScrollThumbTouchesAnArrowOnlyAtThatEnd) {
  application_->OpenPage(BenchPage(bench::form::kTall).index);
  for (int row = 0; row < 30; ++row) {
    Press(Key::Down);
    EXPECT_EQ(TextAt(65, 4, 1), console().Shows(u"Row 0 ") ? "█" : "░") << Focused();
    EXPECT_EQ(TextAt(65, 26, 1), console().Shows(u"Row 29") ? "█" : "░") << Focused();
  }
}

TEST_F(TextApplicationTest, OptionsStepAndComeFromAList) {
  Press(u'+');
  EXPECT_EQ(Values().mode, 1);
  Press(Key::Enter, Key::Down, Key::Escape);
  EXPECT_EQ(Values().mode, 1);
  Press(Key::Enter, Key::Down, Key::Enter);
  EXPECT_EQ(Values().mode, 2);
  EXPECT_TRUE(console().Shows(u"[Normal]"));

  Focus("Order");
  Press(Key::Enter, u'+', u'-', u'-', u'-', Key::Up, u'+', Key::Escape);
  EXPECT_EQ(ToVector(Values().order), (ByteVector{3, 1, 2}));

  Focus("Defaults");
  Press(Key::Enter);
  EXPECT_EQ(Values().mode, 1);

  BenchControl(engine::ControlKind::OneOf).standard_default = {7};
  Values().mode = 9;
  application_->OpenRebuiltPage(application_->current_page());
  Settle();
  EXPECT_EQ(Values().mode, 1) << "neither the value nor the default is an option: the smallest";
}

TEST_F(TextApplicationTest, NumbersAreTypedSteppedAndChecked) {
  Focus("Level");
  Type(u"+-");
  EXPECT_EQ(+Values().level, 15);
  Type(u"2x5\r");
  EXPECT_TRUE(console().Shows(u" ERROR ") && console().Shows(u"Invalid Input Range"));
  Press(Key::Enter);
  EXPECT_EQ(TextAt(40, 8, 3), "15 ");

  Type(u"13\r");
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Level") << "an inconsistent page cannot be left";
  Type(u"\b2");
  Press(Key::Down);
  EXPECT_EQ(+Values().level, 12);

  Type(u"300\r\r");
  EXPECT_EQ(Values().offset, 0) << "300 is not 44";
  Type(u"\b-99\r--");
  EXPECT_EQ(TextAt(40, 9, 4), "-100");
}

TEST_F(TextApplicationTest, DatesAndTimesFollowTheClock) {
  const auto date = [this] { return TextAt(40, 15, 22); };
  Focus("Date");
  Type(u"\t31\t\t-");
  EXPECT_EQ(date(), "[Thursday 02/29/2024] ");
  Type(u"\t+");
  EXPECT_EQ(date(), "[Thursday 02/01/2024] ");
  Type(u"\t20261");
  EXPECT_EQ(date(), "[Thursday 02/01/0261] ");
  Press(Key::Escape);
  EXPECT_EQ(date(), "[Thursday 02/01/2024] ");

  Press(Key::Down);
  Type(u"74\r");
  EXPECT_EQ(CurrentTime()->Hour, 10);
  Press(Key::Tab.With(efi::kLeftShift));
  Type(u"23+");
  EXPECT_EQ(CurrentTime()->Hour, 0);

  LeaveDateTimeRowsToGraphicalSetup();
  Press(Key::Down);
  EXPECT_FALSE(console().Shows(u"Date") || console().Shows(u"Level"));
  EXPECT_TRUE(console().Shows(u"Time"));
}

TEST_F(TextApplicationTest, AStringMustHaveItsLength) {
  Focus("Owner");
  Type(u"\rabc\r");
  EXPECT_TRUE(console().Shows(u"Invalid Input Range"));
  Type(u"\r\rabcdefghij");
  EXPECT_EQ(Picture(44, 14, 12, 3), "\n┌─Owner────┐\n│abcdefgh  │\n└──────────┘\n");
  Type(u"\r\r\b\b\b\r");
  EXPECT_EQ(TextAt(40, 13, 8), "abcde   ");
}

TEST_F(TextApplicationTest, TheSystemPasswordIsSetCheckedAndCleared) {
  // With a secured drive, which must not stand in for the old password.
  struct SecuredDrive : engine::BootManagerPort {
    Status UnlockHddFromControl(const engine::Control&, TextView, bool) override {
      return Status::Success;
    }
  };
  ConnectPort<engine::BootManagerPort>(Singleton<SecuredDrive>());
  engine::Hooks().encode_password.Assign({[](MutableBytes field) {
    for (uint8_t& byte : field) byte ^= 0x5A;
  }});
  engine::Control& secret = BenchControl(engine::ControlKind::Password);
  secret.variable = engine::variable::kPasswordRecord;
  secret.offset = 0;
  application_->OpenRebuiltPage(secret.page);
  Settle();

  const auto answers = [this](TextView typed, TextView shown) {
    Type(typed);
    EXPECT_TRUE(console().Shows(shown)) << console().Dump();
  };
  Focus("Secret");
  answers(u"\rab\r", u"Invalid Input Range");
  answers(u"\r\rabc\rabd\r", u"Invalid Password");
  answers(u"\r\rabc\rabc", u"│***  ");
  answers(u"\r\r", u"Enter Current Password");
  EXPECT_EQ(engine::CurrentValues().Get(secret.variable)[0], 'A' ^ 0x5A);
  answers(u"abd\r", u"Invalid Password");
  answers(u"\r\rABC\r\r", u"Clear Old Password. Continue?");
  Press(Key::Escape);
  answers(u"", u"Create New Password");
  Type(u"\r\r");
  EXPECT_FALSE(engine::IsPasswordInstalled(secret));
}

TEST_F(TextApplicationTest, AFormsetMayVanishDuringItsOwnCallback) {
  WithdrawFormsOnCallback();
  Focus("Action");
  Press(Key::Enter);
  EXPECT_FALSE(console().Shows(u"Bench"));
  EXPECT_EQ(application_->current_page(), TopLevelPages().front());
  Press(Key::Right);
  EXPECT_EQ(application_->current_page(), TopLevelPages()[1]);
}

TEST_F(TextApplicationTest, TheLegendAndTheMainAreaAnswerTheMouse) {
  Mouse(70, 20, MouseEvent::LeftClick);
  EXPECT_TRUE(console().Shows(u"─ General Help ─"));
  Press(Key::Enter);
  Mouse(70, 21, MouseEvent::LeftClick);
  EXPECT_TRUE(console().Shows(u"Load Previous Values?"));
  Press(Key::Escape);
  application_->OpenPage(engine::kRootPage);
  Settle();
  Mouse(70, 21, MouseEvent::LeftClick);
  EXPECT_FALSE(console().Shows(u"Load Previous Values?")) << "the engine's page has no values";

  Mouse(66, 10, MouseEvent::RightClick);
  EXPECT_FALSE(console().Shows(u"Quit without saving?"));
  Mouse(10, 10, MouseEvent::RightClick);
  Press(Key::Enter);
  EXPECT_TRUE(RunToEnd());
}

}  // namespace
}  // namespace textui
