// Pages whose rows or values come from the machine.
#include "setup/frame/advanced_frame.h"
#include "tests/host/system/setup_fixture.h"

namespace {

class SpecialPagesTest : public SetupTest {
 protected:
  // F10 and Enter save the device choice, which has to reset the machine within ten seconds. Setup
  // is then entered again on a boot that ran with the choice stored. A failed ASSERT here returns
  // from this helper only, so the calling test still runs on.
  void EnterSetupWith(TextView simulated_device) {
    EnterSetup();
    OpenPage({u"Advanced", u"Simulated Devices"});
    Activate(simulated_device);
    Press(Key::F10, Key::Enter);
    ASSERT_TRUE(RunUntil([this] { return HasReset(); }, Seconds(10)));
    Reboot();
    EnterSetup();
  }
};

TEST_F(SpecialPagesTest, TheMonitorPageAsksTheBoardForNewReadings) {
  EnterSetup();
  OpenPage({u"Monitor"});
  const Text first = ValueOf(u"CPU Fan");
  // No key is pressed between the two readings, so the new value has to come from the page's own
  // polling.
  EXPECT_TRUE(RunUntil([&] { return ValueOf(u"CPU Fan") != first; }, Seconds(20)));
}

TEST_F(SpecialPagesTest, TheDateRowSetsTheClockAndLeavesItsTime) {
  EnterSetup();
  Activate(u"System Date");
  setup::Frame().Refresh();    // It must leave the focus in the picker.
  Press(Key::Up, Key::Enter);  // The month comes first, as in the row.
  // One step up moves the month alone: the day, the year and the hour have to come through the
  // write unchanged.
  EXPECT_EQ(ValueOf(u"System Date"), u"04/15/2024");
  EXPECT_EQ(CurrentTime()->Month, 4);
  EXPECT_EQ(CurrentTime()->Hour, 10);
}

TEST_F(SpecialPagesTest, AKeyThatLeadsAwayClosesAnOpenPicker) {
  EnterSetup();
  Activate(u"System Date");
  Press(Key::Up);
  // A letter means nothing to the picker and must not close it, unlike F1 below.
  Type(u"x");
  EXPECT_TRUE(Shows(u"Set"));
  Press(Key::F1);
  EXPECT_TRUE(Shows(u"General Help"));
  Press(Key::Escape);
  EXPECT_FALSE(Shows(u"Set"));
  EXPECT_EQ(FocusedText(), u"System Date");
  EXPECT_EQ(CurrentTime()->Day, 15);

  const Text time = ValueOf(u"System Time");
  Press(Key::Enter, Key::Tab);
  EXPECT_FALSE(Shows(u"Set"));
  // The row has to follow the clock again once Tab has closed its picker.
  EXPECT_TRUE(RunUntil([&] { return ValueOf(u"System Time") != time; }));
}

TEST_F(SpecialPagesTest, EachLegacyGroupLeadsToTheOrderOfItsDevices) {
  EnterSetupWith(u"Legacy Boot Devices");
  OpenPage({u"Boot", u"Hard Drive BBS Priorities"});
  Screenshot("legacy_group");
  const Text first = ValueOf(u"Boot Option #1");
  const Text second = ValueOf(u"Boot Option #2");
  // Giving the first place to the second device has to swap the two: A, B becomes B, A, with no
  // device listed twice.
  Choose(u"Boot Option #1", second);
  EXPECT_EQ(ValueOf(u"Boot Option #2"), first);
}

TEST_F(SpecialPagesTest, DriversAndDrivesAreListedByName) {
  EnterSetupWith(u"Controller Needing Repair");
  OpenPage({u"Advanced", u"Driver Health"});
  Press(Key::Down);
  EXPECT_GT(FocusedText().size(), 1u) << "the form's own prompt is a blank";
  Press(Key::Enter, Key::Down);
  Screenshot("driver_health");
  EXPECT_GT(FocusedText().size(), 1u);
  EXPECT_FALSE(FocusedText().starts_with(u"Advanced"));

  OpenPage({u"Main", u"Security"});
  Press(Key::End);
  EXPECT_TRUE(FocusedText().starts_with(u"HDD"));
  Press(Key::Enter);
  EXPECT_TRUE(Shows(u"Drive User Password"));
}

TEST_F(SpecialPagesTest, AMissingShellIsReportedAndSetupGoesOn) {
  EnterSetup();
  OpenPage({u"Exit", u"Launch EFI Shell from a Drive"});
  EXPECT_TRUE(Shows(u"WARNING"));
  Press(Key::Enter);
  // Once the warning is dismissed, the focus has to be back on the row that raised it.
  EXPECT_EQ(FocusedText(), u"Launch EFI Shell from a Drive");
}

}  // namespace
