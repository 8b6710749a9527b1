// The popups of the graphical setup, opened as a user or another driver would.
#include <gmock/gmock.h>

#include "engine/core/engine_state.h"
#include "engine/core/strings/languages.h"
#include "forms/add_in_card.h"
#include "platform/formats/load_option.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/protocols/setup_services.h"
#include "platform/services.h"
#include "platform/variables.h"
#include "platform/variables/password_record.h"
#include "setup/popups/date_time_popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/screens/tool_pages_port.h"
#include "strings/boot.h"
#include "strings/engine.h"
#include "strings/textui.h"
#include "tests/host/engine_core/forms_driver.h"
#include "tests/host/system/setup_fixture.h"
#include "ui/runtime/display/window_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A password counts as stored only once it has been saved and read back after a reboot, so these
// tests look at the variable itself as well as at the popup.
class PasswordPopupTest : public SetupTest {
 protected:
  void OpenPopup() {
    OpenPage({u"Main", u"Security", u"Administrator Password"});
    ASSERT_TRUE(Shows(u"Enter Password"));
  }

  // Enter leaves each field, and then presses Ok.
  void Submit(std::initializer_list<TextView> entries) {
    // Two entries fill the popup for a new password, three the one that also asks for the current
    // password. An empty entry types nothing, so its Enter just moves on.
    for (const TextView entry : entries) {
      Type(entry);
      Press(Key::Enter);
    }
    Press(Key::Enter);
  }

  void Save() {
    Press(Key::F10, Key::Enter);
    // A failed assertion leaves only this helper: the reboot is skipped, but the calling test goes
    // on.
    ASSERT_TRUE(RunToReset());
    Reboot();
  }

  void EnterSetupWith(TextView password) {
    PowerOn();
    Press(Key::Delete);
    RunFor(Seconds(5));
    // The prompt gets one character at a time, with 200 ms of running after each, instead of the
    // whole password in one burst.
    for (const char16_t character : password) {
      Type({&character, 1});
      RunFor(Milliseconds(200));
    }
    Press(Key::Enter);
    WaitFor(u"Advanced");
    Settle();
  }

  static ByteVector StoredField() {
    // The result is dereferenced unchecked, so the record must exist by now. A field of zeros
    // means that no password is set.
    const PasswordRecord record = *ReadVariable<PasswordRecord>(IdOf<PasswordRecord>());
    return ToVector(record.administrator_password);
  }
};

TEST_F(PasswordPopupTest, ShowsOnlyStarsAndRefusesBadEntries) {
  EnterSetup();
  OpenPopup();
  EXPECT_FALSE(Shows(u"Enter Current Password"));
  // Backspace in the still empty field must do nothing; the three stars below show that it left no
  // trace.
  Press(Key::Backspace);
  Type(u"Ab1");
  EXPECT_EQ(FocusedText(), u"***");
  Press(Key::Backspace);
  EXPECT_EQ(FocusedText(), u"**");
  Press(Key::Enter);
  // Characters past kMaxLength are dropped. The confirmation now differs from the first entry,
  // "Ab", so Ok raises the first error that the loop expects.
  Type(Text(25, u'x'));
  EXPECT_EQ(FocusedText(), Text(PasswordRecord::kMaxLength, u'*'));
  Screenshot("password");
  Press(Key::Enter, Key::Enter);

  // The first pair differs by one letter, the second matches but has only two characters, and the
  // third is empty, which is no way to clear a password when none is set.
  const std::pair<TextView, TextView> kBad[] = {{u"abc", u"abd"}, {u"ab", u"ab"}, {u"", u""}};
  for (const auto& [entry, confirmation] : kBad) {
    // Each pass starts by checking the error left by the entry before it, so the last pair is
    // judged only after the loop.
    ASSERT_TRUE(Shows(u"ERROR") && Shows(u"Invalid Password"));
    Press(Key::Enter);
    EXPECT_FALSE(ui::FindTextContaining(u"*")) << "a retry starts afresh";
    Submit({entry, confirmation});
  }
  ASSERT_TRUE(Shows(u"Invalid Password"));
  // Enter on the error offers a new try; Escape gives up, and the password popup goes with it.
  Press(Key::Escape);
  EXPECT_FALSE(Shows(u"Enter Password"));
  Save();
  EXPECT_TRUE(IsAllZero(StoredField()));
}

TEST_F(PasswordPopupTest, IsSetCheckedAndCleared) {
  EnterSetup();
  OpenPopup();
  // The two entries differ only in case and are still accepted as the same password.
  Submit({u"a bc", u"A bC"});  // The POST prompt takes a space, so this popup does too.
  EXPECT_TRUE(IsAllZero(StoredField())) << "not before the save";
  Save();
  EXPECT_FALSE(IsAllZero(StoredField()));
  // The first four stored characters must not spell the password in either case, so the field does
  // not hold it as typed.
  EXPECT_FALSE(EqualsIgnoringCase(TextFromField(StoredField()).substr(0, 4), u"a bc"));

  EnterSetupWith(u"a bc");
  OpenPopup();
  EXPECT_TRUE(Shows(u"Enter Current Password"));
  // An empty current password is refused with the general message. The wrong but well-formed "abd"
  // below gets the one about the current password.
  Submit({u"", u"new", u"new"});
  EXPECT_TRUE(Shows(u"Invalid Password"));
  Press(Key::Enter);
  Submit({u"abd", u"new", u"new"});
  EXPECT_TRUE(Shows(u"Invalid Current Password. Retry?"));
  Press(Key::Enter);
  // The right current password with two empty new ones is a request to clear it, which needs a
  // confirmation first.
  Submit({u"A BC", u"", u""});
  EXPECT_TRUE(Shows(u"WARNING") && Shows(u"Clear Old Password. Continue?"));
  Press(Key::Escape);
  ASSERT_TRUE(Shows(u"Enter Current Password")) << "Cancel starts again";
  Submit({u"A BC", u"", u""});
  Press(Key::Enter);
  Save();
  EXPECT_TRUE(IsAllZero(StoredField()));
}

TEST_F(PasswordPopupTest, ADrivesPasswordGoesToTheDrive) {
  EnterSetup();
  OpenPage({u"Main", u"Security"});
  // End goes to the last row of the Security page, which must be the drive's for the next step to
  // find its password.
  Press(Key::End, Key::Enter);
  Activate(u"Drive User Password");
  EXPECT_FALSE(Shows(u"Enter Current Password"));
  Submit({u"key", u"KEY"});
  // The drive reports itself as secured without any save, unlike the administrator password.
  EXPECT_EQ(ValueOf(u"Security Enabled"), u"Yes");

  Activate(u"Drive User Password");
  Submit({u"lock", u"new", u"new"});
  EXPECT_TRUE(Shows(u"Invalid Current Password. Retry?"));
  Press(Key::Enter);
  Submit({u"key", u"new", u"new"});
  // No popup or message lies over the page any more, so "key" was accepted although "KEY"
  // confirmed it.
  EXPECT_TRUE(setup::Screens().TopScreen()->IsCurrent());
}

class ClockPopupTest : public SetupTest {
 protected:
  void OpenAt(efi::Time time) {
    EnterSetup();
    Reopen(time);
  }

  // With setup entered.
  void Reopen(efi::Time time) {
    // The clock is set before the click, so that the popup opens with this time.
    ASSERT_EQ(clock().SetTime(&time), Status::Success);
    // Every English weekday name contains "day", so this finds the header whatever the date.
    const std::optional<ui::VisibleText> header = ui::FindTextContaining(u"day");
    ASSERT_TRUE(header);
    Click(header->bounds.Centre().x, header->bounds.Centre().y);
    ASSERT_TRUE(Shows(u"System Date & Time setting"));
  }

  void Enter(TextView value, Key then) {
    Type(value);
    Press(then);
  }

  // Month, day, year, hour, minute and second.
  static std::vector<Text> Fields() {
    std::vector<Text> numbers;
    for (const ui::VisibleText& shown : ui::VisibleTexts()) {
      if (ParseUnsigned(shown.text)) numbers.push_back(shown.text);
    }
    // The popup's fields are the last six numbers among the visible texts, after those of the page
    // behind it. With fewer than six numbers shown, the range would start before the vector.
    return {numbers.end() - 6, numbers.end()};
  }
};

TEST_F(ClockPopupTest, RunsUntilAFieldIsTouchedAndCancelLeavesTheClock) {
  OpenAt({.Year = 2013, .Month = 1, .Day = 31, .Hour = 9, .Minute = 5, .Second = 50});
  EXPECT_TRUE(RunUntil([] { return Fields().back() == u"53"; }, Seconds(5)));
  // April has 30 days, so changing the month from 1 to 4 also pulls the day from 31 to 30.
  Enter(u"4", Key::Enter);
  RunFor(Seconds(3));
  // The second still reads 53 after three more seconds: the first edit stopped the popup's clock.
  EXPECT_THAT(Fields(), ElementsAre(u"4", u"30", u"2013", u"9", u"5", u"53"));
  Screenshot("date_time");
  ClickText(u"Cancel");
  EXPECT_EQ(CurrentTime()->Month, 1);
}

TEST_F(ClockPopupTest, BringsATypedValueIntoTheRangeOfItsField) {
  // The order matches the popup's two rows of three. The key presses below are worked out from
  // these values.
  enum Field { kMonth, kDay, kYear, kHour, kMinute, kSecond };
  struct Case {
    Field field;
    TextView typed;
    std::vector<TextView> shown;  // Up to the minute: the second runs on until the first key.
  };
  // Hours, minutes and seconds that are too large become 0, while day, month and year go to the
  // nearest end of their range. The day's range follows the month: 31 becomes 30 in April, and
  // choosing February 2024 turns day 30 into 29.
  const Case kCases[] = {
      {kHour, u"24", {u"4", u"30", u"2024", u"0", u"5"}},
      {kHour, u"99", {u"4", u"30", u"2024", u"0", u"5"}},
      {kMinute, u"60", {u"4", u"30", u"2024", u"9", u"0"}},
      {kSecond, u"75", {u"4", u"30", u"2024", u"9", u"5", u"0"}},
      {kDay, u"31", {u"4", u"30", u"2024", u"9", u"5"}},
      {kDay, u"0", {u"4", u"1", u"2024", u"9", u"5"}},
      {kMonth, u"0", {u"1", u"30", u"2024", u"9", u"5"}},
      {kMonth, u"13", {u"12", u"30", u"2024", u"9", u"5"}},
      {kMonth, u"2", {u"2", u"29", u"2024", u"9", u"5"}},
      {kYear, u"1997", {u"4", u"30", u"1998", u"9", u"5"}},
      {kYear, u"2098", {u"4", u"30", u"2097", u"9", u"5"}},
  };
  EnterSetup();
  for (const auto& [field, typed, shown] : kCases) {
    SCOPED_TRACE(testing::Message() << "field " << field << ", " << Narrow(typed));
    Reopen({.Year = 2024, .Month = 4, .Day = 30, .Hour = 9, .Minute = 5, .Second = 10});
    if (field >= kHour) Press(Key::Down);
    // The second has the value 5, so it takes one Down and 5 % 3 = 2 presses of Right.
    for (int right = field % 3; right > 0; --right) Press(Key::Right);
    Enter(typed, Key::Enter);
    EXPECT_FALSE(Shows(u"Invalid Input Range"));
    const std::vector<Text> fields = Fields();
    // Only as many fields are compared as the case lists, which leaves the second out except where
    // it was typed.
    EXPECT_EQ(std::vector<Text>(fields.begin(), fields.begin() + shown.size()),
              std::vector<Text>(shown.begin(), shown.end()));
    ClickText(u"Cancel");
  }
}

TEST_F(ClockPopupTest, RefusesOnlyAYearOutsideItsFieldAndSaveSetsTheClock) {
  OpenAt({.Year = 2024, .Month = 2, .Day = 29, .Hour = 9});
  Press(Key::Right, Key::Right);
  // 1997 is quietly raised to 1998, but 1969 is refused with a message, and the field returns to
  // 2024.
  Enter(u"1969", Key::Enter);
  EXPECT_TRUE(Shows(u"Invalid Input Range"));
  Press(Key::Enter);
  EXPECT_EQ(Fields()[2], u"2024");
  // 2098 becomes 2097, which is no leap year, so 29 February turns into the 28th. Down then lands
  // on the hour, not on the field below the year.
  Enter(u"2098", Key::Down);
  Enter(u"23", Key::Right);
  // No key leaves the minute, so the click on Save has to take over the value still being typed.
  Type(u"17");
  ClickText(u"Save");
  EXPECT_FALSE(Shows(u"System Date & Time setting"));
  const efi::Time now = *CurrentTime();
  EXPECT_THAT((std::vector<int>{now.Year, now.Month, now.Day, now.Hour, now.Minute}),
              ElementsAre(2097, 2, 28, 23, 17));
}

TEST_F(ClockPopupTest, AFailedSaveSaysSoAndEscapeDropsAHalfTypedValue) {
  OpenAt({.Year = 2024, .Month = 2, .Day = 1});
  // Setting the time fails only from here on, with the popup already open.
  RuntimeServices().SetTime = [](const efi::Time*) EFIAPI { return Status::DeviceError; };
  ClickText(u"Save");
  EXPECT_TRUE(Shows(u"The date and time could not be set."));
  // A failed save leaves the popup open behind the message.
  Press(Key::Enter, Key::Home);
  ASSERT_TRUE(Shows(u"System Date & Time setting"));
  // 13 is no month, yet Escape closes the popup at once, without a message about the value.
  Enter(u"13", Key::Escape);
  EXPECT_TRUE(setup::Screens().TopScreen()->IsCurrent());
}

using LanguagePopupTest = SetupTest;

TEST_F(LanguagePopupTest, AChoiceRedrawsEverythingAndOutlastsADiscard) {
  EnterSetup();
  OpenPage({u"Tuning"});
  ClickText(u"English");
  Screenshot("language");
  Click(500, 690);
  EXPECT_FALSE(Shows(u"Deutsch")) << "a click beside it closes the list";
  ClickText(u"English");
  ClickText(u"Deutsch");
  // None of the English captions may remain, on the tabs or on the page.
  EXPECT_FALSE(Shows(u"Advanced") || Shows(u"Hardware Monitor") || Shows(u"Overclock Tuner"));

  // Discarding the changes must not bring English back, since the language is not one of the
  // values waiting for a save.
  Press(Key::F2, Key::Enter);
  EXPECT_EQ(engine::GetPlatformLanguage(), "de-DE");
  EXPECT_TRUE(Shows(u"Deutsch"));
  EXPECT_FALSE(Shows(u"Advanced"));
}

TEST_F(LanguagePopupTest, NoPopupCutsATextShortInAnyLanguage) {
  EnterSetup();
  OpenPage({u"Main", u"Security"});
  // The row is found by its English caption before the language changes. Focus must survive each
  // refresh, because Enter below opens whatever row has it.
  FocusRow(u"Administrator Password");
  for (const engine::Language& language : engine::Languages()) {
    engine::SetCurrentLanguage(language.code);
    setup::Screens().RefreshAllPageRoots();
    const auto check = [&](const std::string& popup) {
      Settle();
      // Without this, a popup that failed to open would pass the check for truncated texts.
      EXPECT_FALSE(setup::Screens().TopScreen()->IsCurrent()) << popup;
      EXPECT_THAT(ui::TruncatedTexts(), IsEmpty()) << popup << " in " << language.code;
      Screenshot(popup + "_" + language.code);
      Press(Key::Escape);
    };
    Press(Key::Enter);
    check("password");
    Press(Key::F10);
    check("save_reset");
    setup::ToolPages().OpenLastModifiedPopup();
    check("last_modified");
    setup::OpenDateTimePopup();
    check("date_time");
  }
}

// Another driver calls the boot-screen services from its callback.
class ServicePopupTest : public SetupTest {
 protected:
  ServicePopupTest()
      : card_(forms::add_in_card::kPackage, forms::add_in_card::kStringPackage,
              AsBytes(forms::add_in_card::CardStore{})) {
    // The card is already registered here, as members are built before the constructor's body
    // runs. Its page can therefore be found.
    EnterSetup();
    OpenPage({u"Advanced", u"Add-in Card"});
  }

  // A service that waits for the user is still inside the callback when this returns. The test
  // then presses keys and reads the results once the popup has closed, so whatever the service
  // captures by reference must live that long.
  void Call(std::function<void()> service) {
    card_.on_callback = [service](const FormsDriver::Call& call) {
      // Callbacks for other actions are answered without running the service.
      if (call.action == efi::BrowserAction::Changing) service();
      return Status::Success;
    };
    Activate(u"Apply");
  }

  static BootScreenServicesProtocol& Services() {
    return *LocateProtocol<BootScreenServicesProtocol>();
  }

  FormsDriver card_;
};

TEST_F(ServicePopupTest, TheListAnswersWithThePlaceInTheCallersArray) {
  const auto id = [](StringId text) { return static_cast<uint16_t>(text); };
  // Only Tuesday and Sunday can be chosen. Down moves from Tuesday to Sunday, which is place 1
  // among the shown rows but 3 in this array, and 3 is the answer.
  std::vector<SelectionListItem> items = {
      {.string_id = id(strings::Monday), .state = SelectionItemState::KeyOnly},
      {.string_id = id(strings::Tuesday)},
      {.string_id = SelectionListItem::kKeyOnlyId},
      {.string_id = id(strings::Sunday)}};
  uint16_t choice = 0;
  Status status{};
  const auto list = [&] {
    status = Services().ShowSelectionPopup(nullptr, id(strings::BootMenuTitle), 0xFFFF,
                                           items.data(), items.size(), &choice);
  };
  Call(list);
  EXPECT_FALSE(Shows(u"Monday"));
  Press(Key::F10, Key::Down, Key::Enter);
  EXPECT_EQ(status, Status::Success);
  EXPECT_EQ(choice, 3);

  Call(list);
  Press(Key::Escape);
  // The exchange resets the status, so the next check cannot pass on an old result.
  EXPECT_EQ(std::exchange(status, {}), Status::Unsupported);
  Call(list);
  ClickText(u"Ok");
  EXPECT_EQ(std::exchange(status, {}), Status::Unsupported);

  // Only the hidden Monday is left, so there is nothing to list and a message appears instead.
  items.resize(1);
  Call(list);
  EXPECT_TRUE(Shows(u"No Valid File Available in the Selected File System"));
  Press(Key::Enter);
  EXPECT_EQ(status, Status::Unsupported);
}

TEST_F(ServicePopupTest, ProgressShowsWithoutBlocking) {
  using enum ProgressBoxAction;
  std::vector<Text> shown;
  Call([&] {
    void* box = nullptr;
    const auto step = [](ProgressBoxAction action, size_t percent, void** handle) {
      return Services().ShowProgressBox(action, u"Erasing", u"Do not switch the computer off.",
                                        nullptr, percent, handle, nullptr);
    };
    IgnoreStatus(step(Create, 0, &box), "the test judges the step by what follows");
    EXPECT_FALSE(ui::Windows().cursor_view()->IsVisible());
    EXPECT_EQ(step(Update, 1, nullptr), Status::Unsupported);
    // 100 is shown as 99%, and each further 100 adds a dot, up to three, before starting again
    // without one.
    for (const size_t percent : {42, 99, 100, 100, 100, 100, 100}) {
      IgnoreStatus(step(Update, percent, &box), "the test judges the step by what follows");
      // A missing box gives an empty text, which then fails the comparison below.
      shown.push_back(ui::FindTextContaining(u"Progress").value_or(ui::VisibleText{}).text);
      if (percent == 42) Screenshot("progress");
    }
    IgnoreStatus(step(Close, 0, &box), "the test judges the step by what follows");
  });
  Settle();
  EXPECT_THAT(shown,
              ElementsAre(u"Progress: 42%", u"Progress: 99%", u"Progress: 99%", u"Progress: 99%.",
                          u"Progress: 99%..", u"Progress: 99%...", u"Progress: 99%"));
  EXPECT_TRUE(ui::Windows().cursor_view()->IsVisible());
  EXPECT_EQ(FocusedText(), u"Apply");
}

TEST_F(ServicePopupTest, TheEditBoxFillsTheCallersBufferUnlessCancelled) {
  // The size of 4 passed below does not count the terminator: "abcd" fills places 0 to 3 and the
  // zero goes to 4. The mark at place 5 shows any write beyond that.
  char16_t text[] = u"ab\0\0\0!";
  const auto edit = [&](efi::HiiHandle handle) {
    // The handle is copied because this lambda returns while the box is still open, and its
    // parameter ends with it.
    Call([&, handle] {
      LocateProtocol<SetupServicesProtocol>()->EditBox(handle, strings::Monday, strings::Sunday,
                                                       text, 4);
    });
  };
  edit(engine::TheEngineState().hii_handle());
  EXPECT_TRUE(Shows(u"Monday"));
  Type(u"c");
  ClickText(u"Cancel");
  EXPECT_EQ(TextAt(text), u"ab");

  // Without a handle the two string ids are not looked up, and the box shows its own title and
  // prompt.
  edit(nullptr);
  EXPECT_TRUE(Shows(u"Edit Box") && Shows(u"Please input.............."));
  Type(u"cdef");
  Screenshot("edit_box");
  ClickText(u"Ok");
  // The box starts with "ab", so only "cd" still fits and "ef" is dropped.
  EXPECT_EQ(TextAt(text), u"abcd");
  EXPECT_EQ(text[5], u'!');

  edit(nullptr);
  Press(Key::Backspace, Key::Enter);
  EXPECT_EQ(TextAt(text), u"abc");

  edit(nullptr);
  Press(Key::Backspace, Key::Backspace, Key::Backspace);
  ClickText(u"Ok");
  // An emptied field is a valid answer and clears the buffer, unlike Cancel, which leaves it
  // alone.
  EXPECT_EQ(TextAt(text), u"");
}

class BootMenuTest : public SetupTest {
 protected:
  BootMenuTest() {
    // The stick has to be there before the reboot, so that the boot menu lists it.
    AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
    Reboot();
    PowerOn();
    Press(Key::F8);
    WaitFor(u"Please select boot device:");
  }
};

TEST_F(BootMenuTest, BootsTheChosenEntry) {
  Screenshot("boot_menu");
  Press(Key::Down, Key::Enter);
  EXPECT_TRUE(RunUntil([this] { return !booted_.empty(); }));
  // The stick is the second entry. Nothing else was started on the way to it.
  EXPECT_THAT(booted_, ElementsAre(u"STICK"));
}

// The other devices are tried after the chosen one; when none starts, setup opens.
TEST_F(SetupTest, BootMenuSaysThatTheChosenDeviceDidNotStartBeforeSetupOpens) {
  AddDrive(fake::Drive::Bus::Usb, u"BROKEN")
      .AddFile(kDefaultBootFile,
               images().MakeExecutable([](efi::Handle) { return Status::Unsupported; }));
  Reboot();
  // Only the broken drive is left to be tried.
  for (const ListedVariable& listed : ListVariables()) {
    // Only boot options are touched: global variables whose name is the boot prefix with an option
    // number.
    if (listed.guid != efi::kGlobalVariableGuid ||
        !OptionNumberOf(kBootOptionPrefix, listed.name)) {
      continue;
    }
    Result<Buffer> value = ReadVariableAlloc(listed.id());
    Result<LoadOption> option = value ? LoadOption::Parse(*value) : value.status();
    if (!option || option->path.Contains(efi::NodeKind::Usb)) continue;
    // An inactive option stays stored but is not tried. USB options were skipped above, so the
    // broken drive keeps its own.
    option->attributes &= ~LoadOption::kActive;
    ASSERT_OK(WriteVariable(listed.id(), kStoredRuntimeVariable, option->Serialize()));
  }
  PowerOn();
  Press(Key::F8);
  WaitFor(u"Please select boot device:");
  Press(Key::Enter);
  WaitFor(u"The boot device could not be started.");
  // Setup waits until the message has been acknowledged.
  EXPECT_FALSE(Shows(u"Advanced"));
  Press(Key::Enter);
  WaitFor(u"Advanced");
  EXPECT_THAT(booted_, IsEmpty());
}

TEST_F(BootMenuTest, EnterSetupOpensTheFrame) {
  ClickText(u"Enter Setup");
  WaitFor(u"Advanced");
  EXPECT_THAT(booted_, IsEmpty());
}

}  // namespace
