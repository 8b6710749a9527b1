// Changing settings, and the ways in which the changes end.
#include "engine/core/engine_state.h"
#include "engine/core/strings/languages.h"
#include "platform/byte_reader.h"
#include "platform/event.h"
#include "platform/format.h"
#include "platform/protocols/setup_signals.h"
#include "tests/host/system/setup_fixture.h"

namespace {

class EditingTest : public SetupTest {
 protected:
  // Opening the item brings up a question, and the click on Ok answers it. A test that must act
  // between the two opens the item itself.
  void RunExitItem(TextView item) {
    OpenPage({u"Exit", item});
    ClickText(u"Ok");
  }

  // An edit that does not need a reset.
  void TurnNumLockOff() {
    // The last step of the path activates the row, which flips it. That turns the setting off only
    // if it was on, hence the assertion; a failure there ends this helper, not the test that
    // called it.
    OpenPage({u"Boot", u"Num Lock at Start-up"});
    ASSERT_FALSE(EditedSettings().num_lock);
  }

  bool SetupEnds() {
    // Setup ends in a reset or in a boot. booted_ keeps its entries, so a test that waits more
    // than once has to clear it, or the next wait could be over at once.
    return RunUntil([this] { return HasReset() || !booted_.empty(); });
  }
};

TEST_F(EditingTest, EditsShowAtOnceAndHoldOnlyAfterASave) {
  EnterSetup();
  // Taken of the non-volatile variables as a whole, so that the comparison below also catches a
  // write to a variable other than Setup.
  const auto stored = variables().NonVolatile();
  TypeInto(u"Asset Tag", u"Rack 7+k");
  OpenPage({u"Tuning"});
  EXPECT_FALSE(Shows(u"Base Clock (MHz)"));
  // The greyed ratio is passed over. Choosing Manual is what lets it be typed further down.
  Press(Key::Down);
  EXPECT_EQ(FocusedText(), u"Memory Frequency") << "the ratio is greyed";

  Choose(u"Overclock Tuner", u"Manual");
  EXPECT_TRUE(Shows(u"Base Clock (MHz)"));
  TypeInto(u"CPU Core Ratio", u"41");
  Activate(u"Spread Spectrum");
  EXPECT_EQ(variables().NonVolatile(), stored);

  Press(Key::F10);
  EXPECT_TRUE(Shows(u"Save & reset"));
  Press(Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_FALSE(StoredSettings().spread_spectrum);

  Reboot();
  EnterSetup();
  EXPECT_EQ(ValueOf(u"Asset Tag"), u"Rack 7+k");
  OpenPage({u"Tuning"});
  EXPECT_EQ(ValueOf(u"Overclock Tuner"), u"Manual");
  EXPECT_EQ(ValueOf(u"CPU Core Ratio"), u"41");
}

TEST_F(EditingTest, EscapeAsksAndThenDiscards) {
  EnterSetup();
  const ByteVector stored = variables().Value(u"Setup");
  OpenPage({u"Tuning"});
  Choose(u"Overclock Tuner", u"Manual");
  Press(Key::Escape);
  EXPECT_TRUE(Shows(u"Exit Without Saving") && Shows(u"Quit without saving?"));
  ClickText(u"Cancel");
  EXPECT_EQ(FocusedText(), u"Overclock Tuner");
  EXPECT_EQ(ValueOf(u"Overclock Tuner"), u"Manual");

  Press(Key::Escape, Key::Enter);
  EXPECT_FALSE(Shows(u"Overclock Tuner"));
  EXPECT_FALSE(HasReset() || engine::TheEngineState().ResetRequested());
  EXPECT_EQ(variables().Value(u"Setup"), stored);
}

TEST_F(EditingTest, ANumberOutOfRangeIsRefused) {
  EnterSetup();
  OpenPage({u"Advanced", u"Onboard Devices"});
  // The digits are hexadecimal. FFF is beyond the range, so after the message the row shows the
  // old 3F8 again and is ready for the next number.
  TypeInto(u"Serial Port Address", u"fff");
  EXPECT_TRUE(Shows(u"Invalid Input Range"));
  Press(Key::Enter);
  EXPECT_EQ(ValueOf(u"Serial Port Address"), u"3F8");
  Type(u"2f8");
  Press(Key::Up);  // Leaving the field commits it.
  EXPECT_EQ(EditedSettings().serial_port_address, 0x2F8);
  Press(Key::Down);
  Type(u"3e8");
  Press(Key::Escape);  // So does leaving the page.
  EXPECT_EQ(EditedSettings().serial_port_address, 0x3E8);
}

TEST_F(EditingTest, ANumberSnapsToItsStepAndKeepsTheFocusWhenRefused) {
  EnterSetup();
  OpenPage({u"Tuning"});
  Choose(u"CPU Core Voltage", u"Offset");
  const Text offset = u"Core Voltage Offset (mV)";
  // 23 lies between two steps and becomes 20, whereas 9 is out of range and is refused, not
  // rounded.
  TypeInto(offset, u"23");
  // Enter commits in place and Up commits by leaving the row. When the number is refused, Up must
  // not move the focus either, and 20, the last good value, comes back for the second round to
  // start from.
  for (const Key commit : {Key::Enter, Key::Up}) {
    Type(u"9");
    Press(commit);
    EXPECT_TRUE(Shows(u"ERROR") && Shows(u"Invalid Input Range"));
    Press(Key::Enter);
    EXPECT_EQ(FocusedText(), offset);
    EXPECT_EQ(ValueOf(offset), u"20");
  }
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(int{StoredSettings().core_offset_mv}, 20);
}

TEST_F(EditingTest, ALongListWrapsAndItsColouredOptionsShowTheirWholeText) {
  EnterSetup();
  OpenPage({u"Tuning"});
  FocusRow(u"Memory Frequency");
  Press(Key::Enter, Key::End, Key::Enter);
  EXPECT_EQ(ValueOf(u"Memory Frequency"), u"DDR4-4000MHz");
  // One step past the last option wraps to Auto, and a step back wraps to the last again. The save
  // below therefore stores the value of DDR4-4000MHz, which is 24.
  Type(u"+");
  EXPECT_EQ(ValueOf(u"Memory Frequency"), u"Auto");
  Type(u"-");
  Press(Key::F10);
  Screenshot("coloured_option_in_change_list");
  for (const ui::VisibleText& shown : ui::VisibleTexts()) {
    EXPECT_EQ(shown.text.find(u"[:"), Text::npos);
  }
  Press(Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(StoredSettings().memory_frequency, 24);
}

TEST_F(EditingTest, DefaultsPreviousValuesAndUserDefaultsReplaceTheEdits) {
  SetupVariable settings = StoredSettings();
  // 1 is Manual, as the row shows after F2. Stored before setup is entered, it becomes the
  // previous value, and then the user default too.
  settings.overclock_tuner = 1;
  StoreSettings(settings);
  EnterSetup();
  RunExitItem(u"Save as User Defaults");
  OpenPage({u"Tuning"});

  Press(Key::F5);
  EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
  Press(Key::Enter);
  EXPECT_EQ(ValueOf(u"Overclock Tuner"), u"Auto");
  Press(Key::F2, Key::Enter);
  EXPECT_EQ(ValueOf(u"Overclock Tuner"), u"Manual");

  // The defaults are loaded once more to bring the row back to Auto. Without that, the 1 expected
  // below could be left over from the previous values.
  Press(Key::F5, Key::Enter);
  RunExitItem(u"Restore User Defaults");
  EXPECT_EQ(EditedSettings().overclock_tuner, 1);
}

TEST_F(EditingTest, AResetButtonRestoresItsOwnPageOnly) {
  SetupVariable settings = StoredSettings();
  settings.load_line_level = 3;
  settings.overclock_tuner = 1;
  StoreSettings(settings);
  EnterSetup();
  OpenPage({u"Tuning", u"Power Delivery", u"Restore This Page's Defaults"});
  Screenshot("power_delivery");
  EXPECT_EQ(EditedSettings().load_line_level, 0);
  EXPECT_EQ(EditedSettings().overclock_tuner, 1);
  EXPECT_TRUE(engine::TheEngineState().ResetRequested());
}

TEST_F(EditingTest, LeavingWithoutSavingTakesBackTheLanguageThatDefaultsSpare) {
  EnterSetup();
  std::string signals;
  // Each signal adds a letter, so LD proves the order as well as the number: defaults loaded once,
  // then one discard.
  const Event defaults = *Event::OnProtocol(setup_signal::kDefaultsLoaded, [&] { signals += 'L'; });
  const Event discard = *Event::OnProtocol(setup_signal::kAfterDiscard, [&] { signals += 'D'; });
  const ByteVector stored = variables().Value(u"Setup");
  TypeInto(u"Asset Tag", u"Rack 7");
  Choose(u"System Language", u"Français");
  Press(Key::F5, Key::Enter);
  EXPECT_EQ(engine::GetPlatformLanguage(), "fr-FR");

  Press(Key::Escape, Key::Enter, Key::Right, Key::Enter);
  ASSERT_TRUE(SetupEnds());
  EXPECT_FALSE(HasReset());
  EXPECT_EQ(signals, "LD");
  EXPECT_EQ(engine::GetPlatformLanguage(), "en-US");
  EXPECT_EQ(variables().Value(u"Setup"), stored);
}

TEST_F(EditingTest, ADisabledBootOptionGoesLastAndIsStillDisabledAtTheNextEntry) {
  AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
  Reboot();
  EnterSetup();
  OpenPage({u"Boot"});
  std::vector<uint16_t> order = ReadArray<uint16_t>(variables().Value(u"BootOrder"));
  // Works out the expected order: the first entry moves to the end and the others close up, so
  // that A, B, C becomes B, C, A. The disabled option stays in BootOrder, so the order alone
  // cannot tell the next entry that it is disabled.
  std::rotate(order.begin(), order.begin() + 1, order.end());
  Choose(u"Boot Option #1", u"Disabled");
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(ReadArray<uint16_t>(variables().Value(u"BootOrder")), order);

  Reboot();
  EnterSetup();
  OpenPage({u"Boot"});
  EXPECT_EQ(ValueOf(FormatWideString(u"Boot Option #%d", order.size())), u"Disabled");
}

TEST_F(EditingTest, EachExitItemSavesAndResetsAsItSays) {
  const struct {
    TextView item;
    bool saves;
    bool resets;
  } kCases[] = {
      {u"Discard Changes & Exit", false, false},
      {u"Discard Changes & Reset", false, true},
      {u"Save Changes & Exit", true, false},
      {u"Save Changes & Reset", true, true},
  };
  // Holds Num Lock on. Each round ends by storing this again, because TurnNumLockOff flips the row
  // and would turn it on after a round that saved.
  const SetupVariable factory = StoredSettings();
  for (const auto& [item, saves, resets] : kCases) {
    SCOPED_TRACE(Narrow(item));
    EnterSetup();
    TurnNumLockOff();
    RunExitItem(item);
    ASSERT_TRUE(SetupEnds());
    EXPECT_EQ(HasReset(), resets);
    EXPECT_EQ(StoredSettings().num_lock, !saves);
    booted_.clear();
    Reboot();
    StoreSettings(factory);
  }
}

TEST_F(EditingTest, ADiscardKeepsTheResetThatAnEarlierSaveNeeds) {
  EnterSetup();
  // Unlike Num Lock, Spread Spectrum needs a reset. Save Changes stores it and stays in setup, so
  // the reset is still owed when the discard, which would otherwise boot on, ends the session.
  OpenPage({u"Tuning", u"Spread Spectrum"});
  RunExitItem(u"Save Changes");
  EXPECT_FALSE(StoredSettings().spread_spectrum);
  RunExitItem(u"Discard Changes & Exit");
  EXPECT_TRUE(RunToReset());
}

TEST_F(EditingTest, ARefusedOrFailedSaveKeepsSetupAndTheEdits) {
  EnterSetup();
  TurnNumLockOff();
  // With no port left on, the save is refused with a message of its own. One port is turned on
  // again further down, so that the second save gets as far as the write that fails.
  for (uint8_t& port : EditedSettings().usb_port_enabled) port = false;
  Press(Key::F10, Key::Enter);
  EXPECT_TRUE(Shows(u"At least one USB port must stay on for the keyboard."));
  Press(Key::Enter);

  EditedSettings().usb_port_enabled[0] = true;
  variables().on_write = [](TextView name) {
    return name == u"Setup" ? Status::DeviceError : Status::Success;
  };
  RunExitItem(u"Save Changes & Exit");
  EXPECT_TRUE(Shows(u"Some settings could not be saved."));
  ClickText(u"Ok");
  Settle();
  EXPECT_TRUE(engine::TheEngineState().InSetup() && !HasReset());
  EXPECT_FALSE(EditedSettings().num_lock);
  EXPECT_TRUE(StoredSettings().num_lock);
}

TEST_F(EditingTest, BootOptionsAreOrderedAndDeleted) {
  AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
  Reboot();
  EnterSetup();
  OpenPage({u"Boot"});
  const Text disk = ValueOf(u"Boot Option #1");
  const Text stick = ValueOf(u"Boot Option #2");
  Choose(u"Boot Option #1", stick);
  EXPECT_EQ(ValueOf(u"Boot Option #2"), disk);

  Activate(u"Delete Boot Option");
  Choose(u"Delete Boot Option", disk);
  EXPECT_TRUE(Shows(u"Boot Option Deleted Successfully"));
  Press(Key::Enter, Key::Escape);
  EXPECT_FALSE(Shows(disk));
  // The deletion is only an edit until the save, so loading the previous values brings the disk
  // back.
  Press(Key::F2, Key::Enter);
  EXPECT_EQ(ValueOf(u"Boot Option #1"), disk);

  Choose(u"Boot Option #1", stick);
  RunExitItem(u"Save Changes & Exit");
  ASSERT_TRUE(SetupEnds());
  EXPECT_EQ(booted_, std::vector<Text>{u"STICK"});
}

TEST_F(EditingTest, BootOverrideBootsAtOnceUnlessAnEditNeedsAReset) {
  AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
  Reboot();
  EnterSetup();
  OpenPage({u"Tuning", u"Spread Spectrum"});
  OpenPage({u"Boot"});
  const Text stick = ValueOf(u"Boot Option #2");
  Activate(stick);
  EXPECT_TRUE(Shows(u"Save configuration and reset?"));
  // Escape closes the question, F2 and Enter drop the edit that needed the reset, and the last
  // Enter activates the stick's row again. This time it boots without asking.
  Press(Key::Escape, Key::F2, Key::Enter, Key::Enter);
  EXPECT_EQ(booted_, std::vector<Text>{u"STICK"});
}

TEST_F(EditingTest, BootOverrideBootsTheDeviceItNamesAfterTheOrderWasEdited) {
  AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
  Reboot();
  EnterSetup();
  OpenPage({u"Boot"});
  const Text stick = ValueOf(u"Boot Option #2");
  // The edited order now differs from the stored one. The row must boot the device it shows, not
  // the one at the same position in the stored order.
  Choose(u"Boot Option #1", stick);
  Activate(stick);
  EXPECT_EQ(booted_, std::vector<Text>{u"STICK"});
}

TEST_F(EditingTest, AFailureToSaveUserDefaultsIsReportedOnce) {
  EnterSetup();
  OpenPage({u"Exit", u"Save as User Defaults"});
  // Set only now, with the question open, so that it meets just the writes that the answer causes.
  variables().on_write = [](TextView) { return Status::DeviceError; };
  Press(Key::Enter);
  EXPECT_TRUE(Shows(u"Some settings could not be saved."));
  Press(Key::Enter);
  EXPECT_FALSE(Shows(u"Some settings could not be saved."));
}

TEST_F(EditingTest, TheLanguageRowRedrawsEverythingAtOnce) {
  EnterSetup();
  Choose(u"System Language", u"Deutsch");
  EXPECT_EQ(engine::GetPlatformLanguage(), "de-DE");
  EXPECT_TRUE(Shows(u"Letzte Änderungen"));
  EXPECT_FALSE(Shows(u"Advanced") || Shows(u"System Language"));
  // Texts that the items make themselves follow too.
  RunFor(Seconds(1));
  EXPECT_TRUE(Shows(u"Freitag"));
  Press(Key::Right);
  Settle();
  EXPECT_EQ(ValueOf(u"Kern-Leistungsschub"), u"Aus");
  Press(Key::Left);
  // Taking back the edit brings back the row's English name, with the focus still on it.
  Press(Key::F2, Key::Enter);
  EXPECT_EQ(FocusedText(), u"System Language");
}

}  // namespace
