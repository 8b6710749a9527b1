// The tuning wizard and the RAID wizard, against the board's own drivers.
#include "strings/wizards.h"
#include "board/forms/factory_settings.h"
#include "board/raid/raid_array.h"
#include "board/tuning/clocks.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/device_path.h"
#include "platform/protocols/tuning_estimate.h"
#include "platform/services.h"
#include "platform/variables/tool_requests.h"
#include "setup/model/value_editor.h"
#include "setup/screens/screen_stack.h"
#include "strings/textui.h"
#include "tests/host/system/setup_fixture.h"

namespace {

using board::RaidArray;
using efi::BrowserAction;
using efi::HiiConfigAccessProtocol;
using testing::IsEmpty;

// One bit per disk, with bit 0 as the first, so this offers disks 0 to 2. The mask 0b110000 used
// further down picks the last two of the six.
constexpr RaidBitmap kFirstThreePorts = 0b000111;

bool ShowsPart(TextView part) { return ui::FindTextContaining(part).has_value(); }
// Compares the top of the screen stack with the current screen, so it tells that something lies
// above the page, not which page of the wizard it is.
bool IsWizardOpen() { return setup::Screens().TopScreen() != setup::Screens().CurrentScreen(); }

class WizardTest : public SetupTest {
 protected:
  void ClickAll(std::initializer_list<TextView> texts) {
    for (const TextView text : texts) ClickText(text);
  }

  // F11 is pressed once setup is up. The wizard's first page, with the turning fan, is then
  // showing, and tests that click Next do so from there.
  void OpenWizard() {
    EnterSetup();
    Press(Key::F11);
  }

  // As after the reset that "Enable RAID mode" ends in.
  void ResumeRaidWizard() {
    // Writing the flag by hand skips the pages that lead to it. PowerOn without a setup key is
    // enough afterwards, because the flag itself makes the next boot open the wizard at the choice
    // between SATA and PCIe.
    IgnoreStatus(WriteVariable(kWizardRaidFlag, kStoredBootVariable, AsBytes(uint8_t{1})),
                 "the test judges the step by what follows");
    Reboot();
    PowerOn();
    WaitFor(u"SATA mode");
  }

  // The driver has no handle of its own in the tests, so it is found by a device path of a single
  // vendor node with its GUID. The result is dereferenced directly, so call this while the driver
  // is installed.
  static efi::Handle RaidHandle() {
    DevicePath path;
    path.Append(efi::HardwareVendorNode{kRaidDriverGuid});
    return LocateDevicePath(HiiConfigAccessProtocol::kGuid, path)->handle;
  }
};

TEST_F(WizardTest, TuningEstimatesThenSavesAndTheNextBootRunsFaster) {
  OpenWizard();
  EXPECT_FALSE(ShowsPart(u"Freq: 3600 MHz")) << "the fan turns first";
  // The page changes with time and not with a key, so the clock has to run here. A ratio of 36 at
  // 100 MHz gives the 3600 MHz.
  EXPECT_TRUE(RunUntil([] { return ShowsPart(u"Freq: 3600 MHz\n    Ratio: 36x"); }, Seconds(3)));

  // The first Next leaves the overview. The second has no effect, since no scenario is chosen yet.
  ClickAll({u"Next", u"Next"});
  EXPECT_TRUE(Shows(u"Select your computer usage.")) << "Next waits for a scenario";
  ClickAll({u"Gaming/Media Editing", u"Next", u"Next"});
  EXPECT_TRUE(Shows(u"8% up") && Shows(u"22% up")) << "the box cooler is the default";
  ClickAll({u"Back", u"Water cooler", u"Next"});
  EXPECT_TRUE(Shows(u"19% up") && Shows(u"33% up"));
  // Up to the last step the choices stay in the wizard, and the edited settings still hold 0 for
  // both. One sum checks the two fields.
  EXPECT_EQ(EditedSettings().wizard_scenario + EditedSettings().wizard_cooler, 0);

  // Next on the estimate asks for confirmation and Enter accepts it, which saves and then resets.
  ClickText(u"Next");
  Press(Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(StoredSettings().wizard_scenario, 2);
  EXPECT_EQ(StoredSettings().wizard_cooler, 2);
  Reboot();
  EnterSetup();
  // The 19% promised on the estimate page is kept: 3600 MHz x 1.19 = 4284 MHz. The new clocks show
  // after a reboot because the settings are applied at boot.
  EXPECT_TRUE(Shows(u"4284 MHz") && Shows(u"3200 MHz"));
}

TEST_F(WizardTest, CancellingChangesNothingButKeepsTheChoices) {
  OpenWizard();
  // Taken before the first choice and compared byte for byte at the end, so a change to a field
  // this test does not name is caught too.
  const SetupVariable before = EditedSettings();
  // By keyboard: each page starts at its first tile, or else at its first button.
  Press(Key::Enter, Key::Right, Key::Enter, Key::Right, Key::Enter, Key::Escape);
  EXPECT_FALSE(IsWizardOpen());

  Press(Key::F11);
  EXPECT_TRUE(ShowsPart(u"Freq: 3600 MHz")) << "the fan turns only once";
  // Three times Next is enough now, although a first visit stops without a scenario. The 8% is the
  // figure for gaming with the box cooler; Daily Computing would give 3700 MHz, about 3% up. So
  // the choice made by keyboard outlived the closing.
  ClickAll({u"Next", u"Next", u"Next"});
  EXPECT_TRUE(Shows(u"8% up"));
  ClickAll({u"Next", u"Cancel"});
  EXPECT_FALSE(IsWizardOpen());

  Press(Key::F11);
  // The first Cancel answers the confirmation that Yes brought up, the second leaves the wizard.
  // The flag must not exist afterwards, not even as 0.
  ClickAll({u"RAID", u"Yes", u"Cancel", u"Cancel"});
  EXPECT_FALSE(IsWizardOpen());
  EXPECT_FALSE(ReadVariable<uint8_t>(kWizardRaidFlag));
  EXPECT_TRUE(SameBytes(AsBytes(EditedSettings()), AsBytes(before)));
}

TEST_F(WizardTest, TuningFromTheSimplePageKeepsAFasterMemoryProfile) {
  // The profile is stored before setup starts, so the wizard meets it as a setting already in
  // force.
  SetupVariable settings = StoredSettings();
  settings.start_in_simple_mode = true;
  settings.memory_profile = 1;
  StoreSettings(settings);
  OpenWizard();
  ClickAll({u"Next", u"Daily Computing", u"Next", u"Next", u"Next", u"Ok"});
  ASSERT_TRUE(RunToReset());
  // The processor goes from 3600 to 3700 MHz, while the memory stays at 3200 MHz instead of
  // dropping to what the scenario alone would choose.
  EXPECT_EQ(board::ClocksOf(StoredSettings()).processor_mhz(), 3700);
  EXPECT_EQ(board::ClocksOf(StoredSettings()).memory_mhz, 3200);
}

TEST_F(WizardTest, AFailedWriteIsReportedAndNeitherResetsNorAsksForRaid) {
  OpenWizard();
  ClickAll({u"Next", u"Daily Computing", u"Next", u"Next"});
  // Refuses writes to one variable, accepts the confirmation and closes the message. Settle gives
  // a reset that was wrongly requested time to happen before the check. The wizard stays on its
  // page, which is why the calls below can go on from there.
  const auto expect_failure = [&](TextView button, TextView refused) {
    // The hook stays installed after this lambda has returned, so it holds its own copy of the
    // name.
    variables().on_write = [refused](TextView name) {
      return name == refused ? Status::DeviceError : Status::Success;
    };
    ClickAll({button, u"Ok"});
    WaitFor(u"Some settings could not be saved.");
    Press(Key::Enter);
    Settle();
    EXPECT_FALSE(HasReset());
    EXPECT_FALSE(ReadVariable<uint8_t>(kWizardRaidFlag));
  };
  expect_failure(u"Next", SetupVariable::kName);
  ClickText(u"RAID");
  expect_failure(u"Yes", SetupVariable::kName);
  // Here the settings are accepted and just the flag is refused. That must stop the reset as well,
  // or the machine would restart in RAID mode without the wizard coming back.
  expect_failure(u"Yes", u"WizardRaidFlag");
}

TEST_F(WizardTest, WithoutTheBoardsDrivers) {
  IgnoreStatus(UninstallProtocol(LocateHandles<TuningEstimateProtocol>().front(),
                                 *LocateProtocol<TuningEstimateProtocol>()),
               "the test judges the step by what follows");
  // Looks the handle up anew at each call, as a reboot lies between the two uses.
  const auto remove_raid_driver = [] {
    IgnoreStatus(
        UninstallProtocol(RaidHandle(), *HandleProtocol<HiiConfigAccessProtocol>(RaidHandle())),
        "the test judges the step by what follows");
  };
  remove_raid_driver();
  OpenWizard();
  EXPECT_FALSE(Shows(u"RAID"));
  ClickAll({u"Next", u"Daily Computing", u"Next", u"Next", u"Next", u"Ok"});
  // Without the estimate driver the wizard ends on a settings page instead of a reset. The choice
  // is then in the edited settings (1) but not yet stored (0).
  EXPECT_TRUE(Shows(u"CPU performance"));
  EXPECT_EQ(EditedSettings().wizard_scenario, 1);
  EXPECT_EQ(StoredSettings().wizard_scenario, 0);

  ResumeRaidWizard();
  // The reboot inside ResumeRaidWizard brings the driver back, so it is removed a second time, now
  // with the wizard already open. This covers a driver that goes missing between two pages.
  remove_raid_driver();
  ClickText(u"Next");
  EXPECT_TRUE(Shows(u"The RAID driver is not available."));
  ClickText(u"Next");
  EXPECT_FALSE(Shows(u"Easy Backup"));
}

TEST_F(WizardTest, RaidIsEnabledAndVolumesAreCreatedViewedAndDeleted) {
  OpenWizard();
  ClickAll({u"RAID", u"Yes"});
  Press(Key::Enter);
  ASSERT_TRUE(RunToReset());
  Reboot();
  PowerOn();
  WaitFor(u"PCIE mode");
  EXPECT_EQ(StoredSettings().sata_mode, SataMode::Raid);
  // The flag is back to 0 as soon as the wizard has resumed, so a later boot does not open it
  // again.
  EXPECT_EQ(*ReadVariable<uint8_t>(kWizardRaidFlag), 0);

  // No port type is clicked: the page starts on PCIe, and the next page lists those disks and no
  // SATA disk. The volume button is missing while there is no volume.
  ClickText(u"Next");
  EXPECT_TRUE(Shows(u"Vellum NV500 VN08E114\n465 GB, PCIe"));
  EXPECT_FALSE(ShowsPart(u"GB, SATA") || Shows(u"RAID Volume info"));
  // Super Speed (RAID 5) is clicked but RAID 0 is made, since RAID 5 needs three disks. Striping
  // adds the sizes up: 2 x 465 GB = 930 GB.
  ClickAll({u"Next", u"Super Speed", u"Next", u"Super Speed (RAID 5)", u"Next", u"Yes", u"Yes"});
  EXPECT_TRUE(Shows(u"Volume: Volume1\nRAID Level: RAID 0\nSize: 930 GB")) << "two disks only";
  Press(Key::Enter, Key::Enter);
  ASSERT_TRUE(RunToReset());

  Reboot();
  OpenWizard();
  // The function page is passed with Next alone, which leaves it on Easy Backup, where RAID 10 is
  // offered. Four disks form two mirrors of 931 GB, hence 1862 GB.
  ClickAll({u"RAID", u"SATA mode", u"Next", u"Next", u"Next", u"Easy Backup (RAID10)", u"Next",
            u"Yes", u"Yes"});
  EXPECT_TRUE(Shows(u"Volume: Volume2\nRAID Level: RAID 10\nSize: 1862 GB"));
  Press(Key::Enter, Key::Enter);
  ASSERT_TRUE(RunToReset());

  Reboot();
  EnterSetup();
  // Loading the defaults does not hide the volumes.
  Press(Key::F5, Key::Enter, Key::F11);
  ClickAll({u"RAID", u"Next", u"RAID Volume info"});
  EXPECT_TRUE(ShowsPart(u"930 GB\nStatus: Normal") && ShowsPart(u"Advanced tab > RAID Storage."));
  ClickText(u"Volume2");
  EXPECT_TRUE(ShowsPart(u"RAID 10") && ShowsPart(u"VH27C940") && !ShowsPart(u"VN08E114"));
  ClickText(u"Ok");
  EXPECT_EQ(FocusedText(), u"RAID Volume info");

  Press(Key::Escape);
  OpenPage({u"Advanced", u"RAID Storage", u"Volume1", u"Delete Volume"});
  // Bit 0, Volume1, is gone and bit 1, Volume2, remains: deleting does not renumber the volumes.
  // The freed disks then turn up in the list again.
  EXPECT_EQ(RaidArray::Read().ExistingVolumes(), 0b10);
  WaitFor(u"PCIe Vellum NV500 VN08E114, 465 GB");

  Activate(u"Create RAID Volume");
  Choose(u"RAID Level", u"RAID 1");
  Choose(u"PCIe Vellum NV500 VN08E114, 465 GB", u"Used");
  Choose(u"PCIe Vellum NV500 VN08E163, 465 GB", u"Used");
  Activate(u"Create Volume");
  // The new volume takes the free first slot, so it is called Volume1 again although Volume2
  // exists.
  WaitFor(u"Volume1");
  EXPECT_EQ(RaidArray::Read().volumes[0].level, RaidLevel::Raid1);
}

TEST_F(WizardTest, NoTextIsCutShortInAnyLanguage) {
  for (size_t language = 0; language < std::size(board::kPlatformLanguages); ++language) {
    const std::string code = board::kPlatformLanguages[language];
    // Settles first, so that the layout of the finished page is measured. Pictures are taken for
    // the first language, and for the others if ALL_SCREENS is set.
    const auto check = [&](const std::string& name) {
      Settle();
      EXPECT_THAT(ui::TruncatedTexts(), IsEmpty()) << code << ", " << name;
      if (language == 0 || std::getenv("ALL_SCREENS")) Screenshot("wizard_" + name + "_" + code);
    };
    // The name belongs to the page that the click leads to, not to the one it is made on.
    const auto step = [&](StringId button, const std::string& name) {
      ClickText(engine::GetText(button));
      check(name);
    };
    // Goes straight into the stored array, before the reboot, so that the page of existing volumes
    // has something to show later on.
    IgnoreStatus(RaidArray::Read().Create({RaidLevel::Raid1, 0b110000}),
                 "the test judges the step by what follows");
    Reboot();
    EnterSetup();
    IgnoreStatus(setup::ChooseLanguage(language), "the test judges the step by what follows");
    Press(Key::F11);
    check("fan");
    RunFor(Seconds(2));
    check("overview");
    step(strings::WizardNext, "scenario");
    ClickText(engine::GetText(strings::OcGaming));
    for (const char* name : {"cooler", "estimate"}) step(strings::WizardNext, name);
    step(strings::RaidTitle, "enable");

    ClickText(engine::GetText(strings::Yes));
    Press(Key::Enter);
    ASSERT_TRUE(RunToReset());
    Reboot();
    PowerOn();
    WaitFor(u"RAID");
    step(strings::RaidSataMode, "ports");
    step(strings::WizardNext, "disks");
    step(strings::RaidVolumeInfo, "volumes");
    Press(Key::Escape);
    for (const char* name : {"function", "type", "first"}) step(strings::WizardNext, name);
    for (const char* name : {"second", "result"}) step(strings::Yes, name);

    // Undoes what this round has stored. With RAID mode still on, or the disks still in use, the
    // next language would not come through the same pages.
    SetupVariable settings = StoredSettings();
    settings.sata_mode = SataMode::Ahci;
    StoreSettings(settings);
    IgnoreStatus(DeleteVariable(IdOf<RaidArray>()), "the test judges the step by what follows");
  }
}

// Stands between the wizard and the board's RAID driver, which has three SATA disks free.
class RaidCallsTest : public WizardTest {
 protected:
  // The defaults let an expected call be written with its question alone, as in {0x8009}.
  struct Call {
    bool operator==(const Call&) const = default;

    uint16_t question;
    BrowserAction action = BrowserAction::Changing;
    uint8_t value = 0;
  };

  // Intercept is a plain function behind a protocol pointer and cannot capture anything, so its
  // state is kept in a singleton.
  struct Spy {
    decltype(HiiConfigAccessProtocol::Callback) driver;
    std::vector<Call> calls;  // All but those that select a disk or a volume.
    std::function<void(uint16_t question)> after_call = [](uint16_t) {};
    // Zero means that no question is held back.
    uint16_t ignored_question = 0;
  };

  RaidCallsTest() {
    // This must come first: it reboots, and a hook or a changed configuration set before would be
    // lost with the old driver.
    ResumeRaidWizard();
    auto* access = HandleProtocol<HiiConfigAccessProtocol>(RaidHandle());
    spy().driver = std::exchange(access->Callback, Intercept);
    Config().available_disks = kFirstThreePorts;
  }

  static Spy& spy() { return Singleton<Spy>(); }
  static RaidConfig& Config() { return *engine::FindCached<RaidConfig>(); }

  static Status EFIAPI Intercept(const HiiConfigAccessProtocol* self, BrowserAction action,
                                 uint16_t question, uint8_t type, void* value,
                                 efi::BrowserActionRequest* request) {
    // Drops the second hex digit, which numbers the items of a series: 0x8119 becomes 0x8019 and
    // is not recorded, while 0x8132 becomes 0x8032 and is.
    const uint16_t series = question & 0xF0FF;
    if (series != 0x8011 && series != 0x8019 && series != 0x8021) {
      spy().calls.push_back({question, action, *static_cast<uint8_t*>(value)});
    }
    // The caller is told of success although the driver has not seen the call, and after_call does
    // not run.
    if (question == spy().ignored_question) return Status::Success;
    const Status status = spy().driver(self, action, question, type, value, request);
    spy().after_call(question);
    return status;
  }

  void GoToTypes(TextView function) {
    ClickAll({u"SATA mode", u"Next", u"Next", function, u"Next"});
  }

  void ExpectFailureWithoutReset() {
    EXPECT_TRUE(Shows(u"The RAID volume could not be created."));
    Press(Key::Enter);
    Settle();
    EXPECT_TRUE(IsWizardOpen());
    EXPECT_EQ(RaidArray::Read().ExistingVolumes(), 0);
  }
};

TEST_F(RaidCallsTest, AMirrorTakesTheFirstTwoDisksAndOnlyAfterTwoConfirmations) {
  // The type that was pressed on the other page does not count.
  GoToTypes(u"Super Speed");
  ClickAll({u"Super Speed (RAID 5)", u"Back", u"Easy Backup", u"Next", u"Next"});
  EXPECT_TRUE(ShowsPart(u"VH41A207") && ShowsPart(u"VH41A352") && !ShowsPart(u"VH41B018"));
  // Each of the two questions is refused once. The second refusal leads back to the page with the
  // types, and by then the driver has not been called.
  ClickAll({u"Cancel", u"Next", u"Yes", u"Cancel"});
  EXPECT_EQ(FocusedText(), u"Next");
  EXPECT_THAT(spy().calls, IsEmpty());

  ClickAll({u"Next", u"Yes", u"Yes"});
  constexpr auto kChanging = BrowserAction::Changing, kChanged = BrowserAction::Changed;
  // 0x8009 opens the exchange and 0x8124 completes it. In between each value is sent twice, as
  // Changing and then as Changed. The two disks are 0x8032 and 0x8132; the third gets no call.
  const std::vector<Call> expected{{0x8009},
                                   {0x800A, kChanging, 2},
                                   {0x800A, kChanged, 2},
                                   {0x8032, kChanging, 2},
                                   {0x8032, kChanged, 2},
                                   {0x8132, kChanging, 2},
                                   {0x8132, kChanged, 2},
                                   {0x8124}};
  EXPECT_EQ(spy().calls, expected);
}

TEST_F(RaidCallsTest, NextLeadsOnAndTheErasingQuestionsStartOnCancel) {
  ClickAll({u"SATA mode", u"Next"});
  EXPECT_EQ(FocusedText(), u"Next");
  Press(Key::Enter);
  EXPECT_EQ(FocusedText(), u"Easy Backup");
  Press(Key::Enter);
  ClickAll({u"Next", u"Next"});
  WaitFor(u"Yes");
  EXPECT_EQ(FocusedText(), u"Cancel");
  Press(Key::Enter);
  ClickText(u"Next");
  // Left moves from Cancel to Yes, and Enter accepts the first question. The second one starts on
  // Cancel again, so pressing Enter repeatedly cannot erase a disk.
  Press(Key::Left, Key::Enter);
  EXPECT_EQ(FocusedText(), u"Cancel");
  Press(Key::Enter);
  EXPECT_THAT(spy().calls, IsEmpty());
  EXPECT_EQ(RaidArray::Read().ExistingVolumes(), 0);
}

TEST_F(RaidCallsTest, ADiskThatWasNotListedIsNeverErased) {
  // The driver offers all six disks, knows no interface for the second, and has the last ticked.
  spy().after_call = [](uint16_t question) {
    size_t occurrence = 0;
    const efi::HiiHandle package = engine::NextHiiHandleWithGuid(kRaidFormGuid, occurrence);
    // Runs after the driver has filled in the text for the second disk, so the replacement is what
    // the wizard reads.
    if (question == 0x8119) {
      engine::SetHiiStringAllLanguages(package, raid_string::kDiskInterface, u"SAS");
    }
    if (question == 0x8009) Config().member[5] = RaidConfig::kTaken;
  };
  GoToTypes(u"Super Speed");
  ClickAll({u"Next", u"Yes", u"Yes"});
  // Disks 0 and 2 are used. Disk 1 no longer matches what was listed, and the tick on disk 5 had
  // to be taken away.
  EXPECT_EQ(RaidArray::Read().volumes[0].members, 0b000101);
}

TEST_F(RaidCallsTest, TheResultDescribesTheNewVolumeEvenIfTheCachedStoreIsOld) {
  IgnoreStatus(RaidArray::Read().Create({RaidLevel::Raid1, 0b110000}),
               "the test judges the step by what follows");
  GoToTypes(u"Super Speed");
  ClickAll({u"Super Speed (RAID 5)", u"Next", u"Yes", u"Yes"});
  // The volume stored above holds the first slot, so the new one is Volume2. RAID 5 gives up one
  // disk of three: 2 x 1863 GB = 3726 GB.
  EXPECT_TRUE(Shows(u"Volume: Volume2\nRAID Level: RAID 5\nSize: 3726 GB"));
}

TEST_F(RaidCallsTest, TooFewOfferedDisksCreateNothing) {
  // Bit 1 is clear, so the second disk of the planned mirror is not offered. The third is, but it
  // does not step in, and the exchange ends after its first call.
  spy().after_call = [](uint16_t) { Config().offered_disks = 0b111101; };
  GoToTypes(u"Easy Backup");
  ClickAll({u"Next", u"Yes", u"Yes"});
  EXPECT_EQ(spy().calls, std::vector<Call>{{0x8009}});
  ExpectFailureWithoutReset();
}

TEST_F(RaidCallsTest, AVolumeThatDoesNotAppearIsAFailure) {
  // The final call claims success without effect, so the wizard has to look for the volume itself
  // and not rely on the status.
  spy().ignored_question = 0x8124;
  GoToTypes(u"Easy Backup");
  ClickAll({u"Next", u"Yes", u"Yes"});
  ExpectFailureWithoutReset();
}

}  // namespace
