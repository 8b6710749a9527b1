/*
 * Drives the fan page by keys and pointer and follows changes through three places: the cached
 * FanSettings that the page edits, the registers of the fan controller, and the stored variable. A
 * preset reaches the first two at once, a manual curve waits for Apply, and the stored variable
 * changes only on a save. Some tests call the code below the page directly, to check slopes and
 * the repair of bad records. The first call of Writes puts a spy in front of the controller, so it
 * has to come before the steps being watched.
 */
#include <gmock/gmock.h>

#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "engine/core/variables/current_values.h"
#include "platform/format.h"
#include "platform/hardware.h"
#include "platform/protocols/board_sensors.h"
#include "platform/services.h"
#include "platform/variables/fan_calibration.h"
#include "platform/variables/fan_settings.h"
#include "setup/model/value_editor.h"
#include "setup/tree/page_node.h"
#include "strings/fans.h"
#include "strings/setup.h"
#include "strings/simple_page.h"
#include "tests/host/system/setup_fixture.h"
#include "tools/change_log/change_list.h"
#include "tools/fans/fan_channel.h"
#include "tools/fans/fan_curves.h"

namespace {

using testing::ElementsAre;
using tools::GetFanRecord;

constexpr gfx::Point kFanOffToggle{282, 633};

class FanControlTest : public SetupTest {
 protected:
  // Every write to the controller from now on, as 0xBBRRVV: bank, register, value.
  static std::vector<int>& Writes() { return Spied().writes; }
  struct Spy {
    // The table is copied before its Write is replaced. Copied later, board.Write would be the spy
    // itself, and the forwarding call below would never end.
    Spy() : board(*LocateProtocol<FanRegisterProtocol>()) {
      LocateProtocol<FanRegisterProtocol>()->Write = Write;
    }
    static Status EFIAPI Write(uint8_t bank, uint8_t index, uint8_t value) {
      // Recorded before it is passed on, so a write that the board refuses counts too. Bank 0,
      // register 0x63, value 0xFF gives 0x063FF.
      Writes().push_back(bank << 16 | index << 8 | value);
      return Spied().board.Write(bank, index, value);
    }
    FanRegisterProtocol board;
    std::vector<int> writes;
  };
  static Spy& Spied() { return Singleton<Spy>(); }

  static int Register(uint8_t bank, uint8_t index) {
    uint8_t value = 0;
    IgnoreStatus(LocateProtocol<FanRegisterProtocol>()->Read(bank, index, &value),
                 "the test judges the step by what follows");
    return value;
  }
  static int CpuFanSpeed() {
    return LocateProtocol<SensorProtocol>()->ReadFanSpeed(Sensor::CpuFan);
  }

  static FanHeaderSettings& Edited(size_t fan) {
    return engine::FindCached<FanSettings>()->header[fan];
  }
  static FanHeaderSettings Stored(size_t fan) {
    return ReadVariable<FanSettings>(IdOf<FanSettings>())->header[fan];
  }

  void DragPoint(int degrees, int percent, int to_degrees, int to_percent) {
    // Turns degrees and percent into screen positions on a plot of 495 by 246 pixels with its top
    // left corner at 394, 218. Adding 50 before the division rounds to the nearest pixel, and y
    // runs downwards. 45 degrees and 75% give x = 394 + 223 = 617 and y = 218 + 62 = 280.
    const auto x = [](int value) { return 394 + (value * 495 + 50) / 100; };
    const auto y = [](int value) { return 218 + ((100 - value) * 246 + 50) / 100; };
    Drag(x(degrees), y(percent), x(to_degrees), y(to_percent));
  }

  void OpenFanPage() {
    EnterSetup();
    Press(Key::F6);
    WaitFor(u"Ovi-Fan Control");
  }
};

TEST_F(FanControlTest, PresetsProgramTheControllerAndReachNvramOnlyOnSave) {
  Writes();
  OpenFanPage();
  EXPECT_THAT(Writes(), testing::IsEmpty());
  const int standard_speed = CpuFanSpeed();

  Press(Key::Right);
  EXPECT_EQ(Edited(0).profile, FanProfile::Silent);
  EXPECT_EQ(Edited(0).mode, FanControlMode::Dc);
  EXPECT_EQ(Register(0, 0x61), 35);
  EXPECT_LT(CpuFanSpeed(), standard_speed - 200);

  Writes().clear();
  ClickText(u"Full Speed");
  EXPECT_THAT(Writes(), testing::Contains(0x063FF));
  EXPECT_THAT(Writes(), testing::Not(testing::Contains(0x00A80)));
  EXPECT_FALSE(IsEnabled(u"Apply"));
  EXPECT_EQ(Edited(0).mode, FanControlMode::FullSpeed);
  EXPECT_EQ(Stored(0).mode, FanControlMode::Detected);

  Press(Key::Escape);
  EXPECT_FALSE(Shows(u"Ovi-Fan Control"));
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  Reboot();
  EXPECT_EQ(Stored(0).mode, FanControlMode::FullSpeed);
  EnterSetup();
  EXPECT_GT(CpuFanSpeed(), standard_speed + 500);
}

TEST_F(FanControlTest, DiscardingPutsTheFansBackOnTheStoredSettings) {
  OpenFanPage();
  // Opening the page programs nothing, so another preset is chosen first and then Standard again;
  // the duty read next is the one the page writes for that profile.
  ClickText(u"Silent");
  ClickText(u"Standard");  // Programs the stored profile.
  const int start_duty = Register(0, 0x63);
  const int standard_speed = CpuFanSpeed();
  ClickText(u"Full Speed");
  ASSERT_GT(CpuFanSpeed(), standard_speed + 500);

  Press(Key::Escape, Key::F2);
  WaitFor(u"Load Previous Values?");
  Press(Key::Enter);
  EXPECT_EQ(Edited(0).mode, Stored(0).mode);
  EXPECT_EQ(Register(0, 0x63), start_duty);
  EXPECT_LT(CpuFanSpeed(), standard_speed + 200);
}

TEST_F(FanControlTest, ManualEditsWaitForApplyAndUndoTakesThemBack) {
  OpenFanPage();
  EXPECT_FALSE(Shows(u"Fan off"));
  ClickText(u"CHA1 FAN");
  EXPECT_FALSE(IsEnabled(u"Fan off"));
  ClickText(u"Manual");
  EXPECT_FALSE(IsEnabled(u"Apply"));

  // Dragging the point away and back shows that Apply depends on whether the curve differs from
  // the one in force, not on whether it was touched.
  DragPoint(45, 75, 55, 80);
  EXPECT_TRUE(IsEnabled(u"Apply"));
  DragPoint(55, 80, 45, 75);
  EXPECT_FALSE(IsEnabled(u"Apply"));

  Click(kFanOffToggle.x, kFanOffToggle.y);
  EXPECT_TRUE(IsEnabled(u"Undo"));
  DragPoint(45, 75, 50, 90);
  ClickText(u"Undo");
  EXPECT_FALSE(IsEnabled(u"Undo"));
  EXPECT_EQ(Edited(1).allow_fan_off, 0);
  EXPECT_EQ(Edited(1).middle_temperature.pwm, 45);

  Click(kFanOffToggle.x, kFanOffToggle.y);
  DragPoint(45, 75, 55, 70);
  Screenshot("fans_manual");
  ClickText(u"Apply");
  EXPECT_FALSE(IsEnabled(u"Apply"));
  EXPECT_EQ(Edited(1).allow_fan_off, 1);
  EXPECT_EQ(Edited(1).middle_temperature.pwm, 55);
  EXPECT_EQ(Edited(1).middle_duty.pwm, 70);
  // Each drive has its own curve. Apply has changed the pwm half alone, so the switch to DC below
  // puts 45 into the register that held 55.
  EXPECT_EQ(Edited(1).middle_temperature.dc, 45);
  EXPECT_EQ(Register(2, 0x20), 55);

  ClickText(u"DC");
  EXPECT_FALSE(Shows(u"Fan off"));
  EXPECT_EQ(Edited(1).mode, FanControlMode::Dc);
  EXPECT_EQ(Edited(1).profile, FanProfile::Manual);
  EXPECT_EQ(Register(2, 0x20), 45);
  EXPECT_EQ(Hardware::ReadMemory<uint32_t>(0xFEC30000), 1u << 3);
  EXPECT_EQ(Hardware::ReadMemory<uint32_t>(0xFEC30008), 1u << 3);
}

TEST_F(FanControlTest, KeysGoRoundThePageWithoutChangingTheProfile) {
  OpenFanPage();
  Press(Key::Right, Key::Right);
  for (const Key key : {Key::Down, Key::Up, Key::Tab}) {
    // Follows the focus until it is back on Turbo. The limit of 12 stops a round that never
    // closes, and the check for at least 4 steps rules out one that never left.
    int steps = 0;
    do {
      Press(key);
      ASSERT_EQ(Edited(0).profile, FanProfile::Turbo);
      ASSERT_LT(++steps, 12);
    } while (FocusedText() != u"Turbo");
    EXPECT_GE(steps, 4);
  }

  Press(Key::Up, Key::Up, Key::Down, Key::Down);
  EXPECT_EQ(FocusedText(), u"CHA2 FAN");
  Screenshot("fans_choosing");
  ClickText(u"Silent");  // For the fan shown, while another is being chosen.
  EXPECT_EQ(Edited(0).profile, FanProfile::Silent);
  EXPECT_EQ(FocusedText(), u"Silent");
  Press(Key::Up, Key::Up, Key::Enter);
  EXPECT_EQ(FocusedText(), u"Standard");
}

TEST_F(FanControlTest, LookingAtTheFansChangesNothing) {
  Writes();
  OpenFanPage();
  for (const TextView fan : {u"CHA1 FAN", u"CHA2 FAN", u"CPU FAN"}) ClickText(fan);
  Press(Key::Enter);  // On to the fan's preset.
  Press(Key::Up, Key::Up, Key::Down, Key::Enter);
  Press(Key::Escape);
  EXPECT_THAT(tools::BuildChangeList(), testing::IsEmpty());
  // An edit replaces Detected by a definite mode, as the presets do in the first test; a mere look
  // must not.
  for (size_t fan = 0; fan < 3; ++fan) EXPECT_EQ(Edited(fan).mode, Stored(fan).mode);
  EXPECT_THAT(Writes(), testing::IsEmpty());
}

TEST_F(FanControlTest, TheManualCurveIsShapedByKeysAndWaitsForApply) {
  OpenFanPage();
  Press(Key::Left);
  ASSERT_EQ(Edited(0).profile, FanProfile::Manual);
  Press(Key::Tab, Key::Tab, Key::Tab);  // Exit, then the first two inner points.
  // One press is one degree or one percent: from 45 and 60%, three to the right and two up give 48
  // and 62%.
  Press(Key::Right, Key::Right, Key::Right, Key::Up, Key::Up);
  WaitFor(u"Temperature: 48   \nFan Power Duty: 62%");
  Screenshot("fans_keys");
  EXPECT_EQ(Edited(0).middle_temperature.dc, 45);
  EXPECT_TRUE(IsEnabled(u"Apply"));

  Press(Key::Tab, Key::Down, Key::Down, Key::Down, Key::Down);  // Stays on the last point.
  for (int steps = 0; FocusedText() != u"Apply" && steps < 12; ++steps) Press(Key::Tab);
  EXPECT_FALSE(ui::FindTextContaining(u"Fan Power Duty")) << "the tooltip goes with the focus";
  Press(Key::Enter);
  EXPECT_EQ(Edited(0).middle_temperature.dc, 48);
  EXPECT_EQ(Edited(0).middle_duty.dc, 62);
  EXPECT_LT(Edited(0).upper_duty, 100);
  EXPECT_FALSE(IsEnabled(u"Apply"));
}

TEST_F(FanControlTest, KeysStillWorkAfterADragAndDuringOne) {
  OpenFanPage();
  ClickText(u"Manual");
  DragPoint(45, 60, 55, 40);
  Press(Key::F12, Key::Enter);  // A popup in between loses nothing.
  Press(Key::Down, Key::Right);
  EXPECT_EQ(FocusedText(), u"Apply");
  Press(Key::Enter);
  EXPECT_EQ(Edited(0).middle_duty.dc, 40);

  // This is where 55 degrees and 40% lie, the point just applied. Escape with the button still
  // down drops the drag, and the release that follows must not bring it back: the duty stays at
  // 40, not 50.
  MovePointer(666, 366);
  HoldButton(Button::Left);
  MovePointer(660, 341);
  WaitFor(u"Temperature: 54   \nFan Power Duty: 50%");
  Screenshot("fans_dragging");
  Press(Key::Escape);
  HoldButton(Button::None);
  EXPECT_FALSE(ui::FindTextContaining(u"Fan Power Duty"));
  EXPECT_EQ(Edited(0).middle_duty.dc, 40);
}

TEST_F(FanControlTest, CalibrationSetsTheMinimumDutyOfTheDriveThatWasMeasured) {
  OpenFanPage();
  ClickText(u"Manual");
  EXPECT_EQ(GetFanRecord(FanType::Chassis1).minimum_duty, 153u);
  const size_t handles = LocateHandles<FanCurveTable>().size();
  ClickText(u"Optimize All");
  EXPECT_EQ(LocateHandles<FanCurveTable>().size(), handles + 1);
  EXPECT_EQ(LocateProtocol<FanCurveTable>()->slot[1].minimum_duty, 61u);
  EXPECT_EQ(Edited(0).lower_duty.dc, 28);
  EXPECT_EQ(Register(0, 0x63), 71);

  // The measured minimum belongs to the drive that the header used then. After the change to DC it
  // no longer applies, and the record takes 51, which is 20% of 255.
  Edited(1).mode = FanControlMode::Dc;
  tools::LoadFanCalibration();
  EXPECT_EQ(GetFanRecord(FanType::Chassis1).minimum_duty, 51u);
}

TEST_F(FanControlTest, SlopesSaturateAndAFlatteningCurveIsStraightened) {
  // Points are degrees and a duty out of 255. The expected slope is in eighths of a duty step per
  // degree, and the low bits of change say how much steeper the second part is.
  struct Case {
    tools::FanPoint lower, middle, upper;
    int slope, change;
  };
  // First case: 20 over 40 degrees is 4 eighths, 100 over 10 degrees is 80, and 80 - 4 = 0x4C. In
  // the second the slope would fall from 80 to about 13, so one line joins the ends: 150 over 40
  // degrees is 30, or 0x1E. In the third, 204 over 5 degrees is 326 and stops at 0x7F. In the
  // last, no degrees lie between the points, and the slope takes the same limit.
  for (const Case& test :
       std::initializer_list<Case>{{{20, 51}, {60, 71}, {70, 171}, 0x04, 0x80 | 0x4C},
                                   {{20, 50}, {30, 150}, {60, 200}, 0x1E, 0x80},
                                   {{20, 51}, {65, 51}, {70, 255}, 0x00, 0xFF},
                                   {{40, 51}, {40, 99}, {40, 255}, 0x7F, 0x80}}) {
    tools::FanChannel(3).ProgramFanCurveThreePoint(test.lower, test.middle, test.upper);
    EXPECT_EQ(Register(0, 0x74), test.slope);
    EXPECT_EQ(Register(2, 0x31), test.change);
  }
  tools::FanChannel(2).ProgramFanCurveTwoPoint({40, 51}, 45);
  EXPECT_EQ(Register(0, 0x6C), 0x7F);
}

TEST_F(FanControlTest, StoredCurvesAreMadeValidAndThePumpTakesOnlyTheManualOne) {
  EnterSetup();
  // Profile 9 becomes Standard, 90 degrees becomes 75, and the upper duty of 200% becomes 255, the
  // full one. The lower duty, left out here, is raised to 51.
  Edited(0) = {.mode = FanControlMode::Dc, .profile = FanProfile{9}, .upper_temperature = 90};
  Edited(0).upper_duty = 200;
  Edited(3) = {.upper_temperature = 80, .middle_temperature = {60, 60}};
  tools::LoadFanCalibration();
  EXPECT_EQ(GetFanRecord(FanType::Cpu).profile, FanCurveProfile::Standard);
  EXPECT_EQ(GetFanRecord(FanType::Cpu).manual, (FanCurve{{0, 0, 5, 75, 75}, {51, 0, 0, 255, 255}}));
  EXPECT_EQ(GetFanRecord(FanType::Pump).profile, FanCurveProfile::FullSpeed);
  EXPECT_THAT(GetFanRecord(FanType::Pump).manual.temperature, ElementsAre(20, 20, 60, 75, 75));

  Writes();
  const FanCurve low{{20, 30, 40, 90, 75}, {153, 10, 20, 30, 255}};
  // The pump takes no preset: Turbo turns into full speed. The manual curve is accepted, with 153
  // out of 255 kept as 60%.
  tools::ApplyFanTuning(FanType::Pump, FanCurveProfile::Turbo, low, FanDrive::Pwm, false);
  EXPECT_EQ(Edited(3).mode, FanControlMode::FullSpeed);
  tools::ApplyFanTuning(FanType::Pump, FanCurveProfile::Manual, low, FanDrive::Pwm, false);
  EXPECT_EQ(Edited(3).lower_duty.pwm, 60);
  EXPECT_EQ(Edited(3).upper_duty, 100);
  EXPECT_EQ(Edited(3).upper_temperature, 75);
  EXPECT_TRUE(Writes().empty());
}

// The engine keeps the bytes that a short record holds and takes the defaults for the rest.
TEST_F(FanControlTest, ShortVariablesKeepTheirBytesAndTakeTheDefaultsForTheRest) {
  // In FanSettings two bytes reach only the mode and the profile. They come back as Pwm and
  // Manual, while the manual curve is the default one, with 75% as 191 out of 255.
  const uint8_t stub[] = {2, 3};
  for (const VariableId& id : {IdOf<FanSettings>(), IdOf<FanPresets>(), IdOf<FanCalibrationData>(),
                               IdOf<FanCalibrationFlags>()}) {
    IgnoreStatus(WriteVariable(id, kStoredRuntimeVariable, stub),
                 "the test judges the step by what follows");
  }
  Reboot();
  EnterSetup();
  WaitFor(u"Settings Repaired");
  Press(Key::Enter, Key::F6);
  WaitFor(u"Ovi-Fan Control");
  const FanCurveRecord& record = GetFanRecord(FanType::Cpu);
  EXPECT_EQ(record.drive, FanDrive::Pwm);
  EXPECT_EQ(record.profile, FanCurveProfile::Manual);
  EXPECT_THAT(record.standard.temperature, ElementsAre(testing::_, testing::_, 70, 72, 75));
  EXPECT_EQ(record.manual, (FanCurve{{0, 30, 45, 70, 75}, {153, 153, 191, 255, 255}}));
}

TEST_F(FanControlTest, NoTextIsCutShortInAnyLanguage) {
  EnterSetup();
  for (size_t language = 0; language < engine::Languages().size(); ++language) {
    IgnoreStatus(setup::ChooseLanguage(language), "the test judges the step by what follows");
    Press(Key::F6);
    ClickText(u"CHA1 FAN");
    EXPECT_THAT(ui::TruncatedTexts(), testing::IsEmpty());
    Screenshot("fans_" + engine::Languages()[language].code);
    Press(Key::Escape);
  }
}

TEST_F(FanControlTest, EveryButtonToThePageSpellsItsNameAsTheTitleInEveryLanguage) {
  EnterSetup();
  const Text title = engine::GetText(strings::FanPageTitle);
  // Up to the first space: Ovi-Fan Control gives Ovi-Fan, which must survive each translation.
  const Text brand = title.substr(0, title.find(u' '));
  for (const engine::Language& language : engine::Languages()) {
    engine::SetCurrentLanguage(language.code);
    for (const StringId text :
         {strings::FanPageTitle, strings::FanControlButton, strings::OpenFanControlButton}) {
      EXPECT_THAT(Narrow(engine::GetText(text)), testing::HasSubstr(Narrow(brand)))
          << language.code;
    }
  }
}

TEST_F(FanControlTest, APointsTooltipSpeaksTheLanguage) {
  EnterSetup();
  IgnoreStatus(setup::ChooseLanguage(*engine::FindLanguage("ru-RU")),
               "the test judges the step by what follows");
  Press(Key::F6, Key::Left);  // Manual.
  // Three Tabs reach the middle point, at 45 and 60%; two up and one to the right make 62% and 46,
  // the numbers expected below.
  Press(Key::Tab, Key::Tab, Key::Tab, Key::Up, Key::Up, Key::Right);
  WaitFor(FormatWideString(engine::GetText(strings::FanPointTooltip), 46, 62));
  EXPECT_THAT(ui::TruncatedTexts(), testing::IsEmpty());
  Screenshot("fans_point_ru-RU");
}

}  // namespace
