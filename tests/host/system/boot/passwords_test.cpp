#include "engine/boot/flow/setup_entry.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/core/model/control.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/digest.h"
#include "platform/protocols/hdd_security.h"
#include "platform/protocols/password_settings.h"
#include "platform/variables/drive_security_record.h"
#include "tests/host/system/boot/boot_fixture.h"

namespace {

using boot::Order;

class PasswordsTest : public BootTest {
 protected:
  PasswordsTest() { AddOption(1); }

  bool Reported(uint32_t error) {
    const std::vector<StatusCode> codes = Codes();
    return std::count(codes.begin(), codes.end(), StatusCode{0x80000002, error});
  }

  // The box's white on blue, on the display.
  fake::Display::Area BoxOnPicture() {
    return CellsOnPicture([](fake::TextConsole::Cell cell) { return cell.attribute == 0x1F; });
  }

  void AnswerWrongly() {
    Answer(u"x");
    EXPECT_TRUE(console().Shows(u"Invalid Password")) << console().Dump();
    Press(Key::Enter);
  }
};

TEST_F(PasswordsTest, AStoredPasswordIsADigestThatIgnoresCase) {
  const ByteVector field = boot::EncodePasswordCopy(u"Sesame", 40);
  EXPECT_TRUE(boot::PasswordMatches(u"sESAME", field));
  EXPECT_FALSE(boot::PasswordMatches(u"Sesame ", field));
  EXPECT_FALSE(boot::PasswordMatches(u"", ByteVector(40)));
  // Stored passwords depend on it: it must not change with an update.
  EXPECT_EQ(LoadUnsigned(field), 0xA76BD047D17C9219u);
}

TEST_F(PasswordsTest, TheUserBootsButNeverReachesSetup) {
  StorePasswords(u"USER", u"admin");
  PowerOn();
  ASSERT_TRUE(console().Shows(u"Enter Password"));
  Press(Key::Escape, Key::Escape, Key::Escape);
  Type(u"usex");
  EXPECT_TRUE(console().Shows(u" **** "));
  Press(Key::Backspace);
  Answer(u"r");
  EXPECT_EQ(variables().Value(u"SystemAccess"), ByteVector{1});
  EXPECT_FALSE(console().Shows(u"Enter Password"));

  Press(Key::Delete);
  ASSERT_TRUE(RunUntilShown(u"No option to boot to."));
  EXPECT_EQ(started, Order{1});
  Press(Key::Delete);
  EXPECT_EQ(started, (Order{1, 1}));
  EXPECT_EQ(setup_entries, 0);
}

TEST_F(PasswordsTest, TheAdministratorOrASoleUserGetsFullAccess) {
  for (const TextView administrator : {u"admin", u""}) {
    StorePasswords(u"user", administrator);
    Reboot();
    Answer(administrator.empty() ? u"user" : administrator);
    EXPECT_EQ(variables().Value(u"SystemAccess"), ByteVector{0});
    Press(Key::Delete);
    EXPECT_EQ(setup_entries, 1);
  }
}

TEST_F(PasswordsTest, ThreeWrongAnswersStopTheMachine) {
  StorePasswords(u"user", u"admin");
  PowerOn();
  AnswerWrongly();
  AnswerWrongly();
  Answer(u"");
  EXPECT_TRUE(Reported(0x03051001));
  Answer(u"admin");
  RunFor(Seconds(20));
  EXPECT_TRUE(console().Shows(u"Invalid Password"));
  EXPECT_EQ(started, Order{});
}

// The logo chooses a mode of its own, and the console knows nothing of it: whatever the monitor
// prefers, the box stands whole in the middle of what the display shows. Setup and its boot menu
// then draw in their own mode again.
TEST_F(PasswordsTest, ThePromptStandsInTheMiddleOfThePicture) {
  StorePasswords({}, u"admin");
  const struct {
    fake::Display::Size monitor;
    fake::TextConsole::Size console;
    Key opens;
  } cases[] = {{{1024, 768}, {100, 31}, Key::Delete},
               {{1280, 800}, {90, 30}, Key::F8},
               {{1920, 1080}, {100, 31}, Key::Delete},
               {{1920, 1080}, {100, 31}, Key::F8}};
  for (const auto& c : cases) {
    other_drivers = [&] {
      display().SetModes({{1024, 768}, c.monitor}, 1);
      console().modes = {{80, 25}, {0, 0}, c.console};
    };
    Reboot();
    in_setup = []() -> Status {
      boot::SignalReadyToBoot();
      for (;;) Stall(Seconds(1));
    };
    Press(c.opens);
    ASSERT_TRUE(RunUntilShown(u"Enter Password")) << c.monitor.width;
    const fake::Display::Area box = BoxOnPicture();
    const size_t width = display().width(), height = display().height();
    EXPECT_LE(box.x + box.width, width) << c.monitor.width;
    EXPECT_LE(box.y + box.height, height) << c.monitor.width;
    EXPECT_NEAR(box.x + box.width / 2.0, width / 2.0, efi::kGlyphWidth) << c.monitor.width;
    EXPECT_NEAR(box.y + box.height / 2.0, height / 2.0, efi::kGlyphHeight) << c.monitor.width;
    Answer(u"admin");
    EXPECT_EQ(display().width(), 1024u) << c.monitor.width;
  }
}

TEST_F(PasswordsTest, TheBoardMayKeepThePromptForSetup) {
  const PasswordSettingsProtocol settings{.setup_only = 1};
  IgnoreStatus(InstallProtocol(settings), "the test judges the step by what follows");
  StorePasswords(u"user", u"admin");
  PowerOn();
  EXPECT_FALSE(console().Shows(u"Enter Password"));
  bool entered = false;
  InSetup([&] { entered = true; });
  EXPECT_FALSE(entered);
  Answer(u"admin");
  EXPECT_TRUE(entered);

  // Unasked, a user password alone does not let F8 open the boot menu before the boot.
  other_drivers = [&settings] {
    IgnoreStatus(InstallProtocol(settings), "the test judges the step by what follows");
  };
  StorePasswords(u"user", {});
  Reboot();
  Press(Key::F8);
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, Order{1});
}

class DrivePasswordsTest : public PasswordsTest {
 protected:
  static constexpr uint32_t kLockedError = 0x03051004;

  static engine::Control Question(size_t offset) {
    return {.variable = engine::variable::kDriveSecurity, .offset = static_cast<uint16_t>(offset)};
  }

  void LockDrive(TextView master) {
    PowerOn();
    InSetup([&] {
      EXPECT_EQ(engine::GetText(boot::SaveHddSecurityState(0)), u"HDD0:");
      boot::SelectHddSecurityDrive(0);
      EXPECT_EQ(boot::UnlockHddFromControl(user, {}, false), Status::Unsupported);
      if (!master.empty()) {
        EXPECT_OK(boot::HddPasswordControlCallback(Question(82), master));
      }
      EXPECT_OK(boot::HddPasswordControlCallback(user, u"abc"));
    });
    Reboot();
    ASSERT_TRUE(console().Shows(u"Enter User password:")) << console().Dump();
  }

  static bool IsLocked() {
    auto* drive = LocateProtocol<HddSecurityProtocol>();
    uint16_t status = 0;
    IgnoreStatus(drive->GetSecurityStatus(drive, &status),
                 "the test judges the step by what follows");
    return status & ata_security::kLocked;
  }

  const engine::Control user = Question(offsetof(DriveSecurityRecord, user_password));
};

TEST_F(DrivePasswordsTest, ThePasswordUnlocksTheDriveAndCanBeRemoved) {
  LockDrive({});
  const uint8_t sent[32] = {'A', 'B', 'C'};
  EXPECT_TRUE(SameBytes(Bytes(variables().Value(u"DrivePasswords")).first(32), Sha256({sent})));
  Answer(u"aBc");
  EXPECT_FALSE(IsLocked());
  EXPECT_EQ(display().Pixel(485, 212), 0xF2B700u) << "the logo is back";
  EXPECT_EQ(console().columns(), 100u) << "the console's reset keeps its mode";

  InSetup([&] {
    boot::SelectHddSecurityDrive(0);
    EXPECT_EQ(boot::UnlockHddFromControl(user, u"wrong", true), Status::Unsupported);
    EXPECT_OK(boot::HddPasswordControlCallback(user, {}));
    boot::RunHddSecurityBootStep();
    EXPECT_EQ(boot::HddPasswordControlCallback(user, u"frozen"), Status::DeviceError);
  });
  Reboot();
  EXPECT_FALSE(IsLocked());
}

TEST_F(DrivePasswordsTest, FiveWrongAnswersLeaveItLockedAndTheBootGoesOn) {
  LockDrive(u"master");
  for (int i = 0; i < 3; ++i) AnswerWrongly();
  EXPECT_TRUE(console().Shows(u"Enter Master password:"));
  AnswerWrongly();
  Answer(u"x");
  EXPECT_TRUE(console().Shows(u"Invalid Password. HDD is Locked"));
  Press(Key::Enter);
  EXPECT_TRUE(Reported(kLockedError));
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(RunUntilSetup());
}

TEST_F(DrivePasswordsTest, TheMasterPasswordStillCountsAtTheLastAttempt) {
  LockDrive(u"master");
  for (int i = 0; i < 4; ++i) AnswerWrongly();
  Answer(u"master");
  EXPECT_FALSE(IsLocked());
  EXPECT_FALSE(Reported(kLockedError));
  EXPECT_TRUE(RunUntilSetup());
}

TEST_F(DrivePasswordsTest, ADriveThatTakesNoMoreAttemptsAsksForAPowerCycle) {
  LockDrive({});
  auto* drive = LocateProtocol<HddSecurityProtocol>();
  const uint8_t wrong[32] = {};
  for (int i = 0; i < 4; ++i)
    IgnoreStatus(drive->Unlock(drive, HddSecurityProtocol::Password::User, wrong),
                 "the test judges the step by what follows");
  AnswerWrongly();
  EXPECT_TRUE(console().Shows(u"Power-off the system and then power it on to unlock the drive"));
  Press(Key::Enter);
  EXPECT_FALSE(Reported(kLockedError));
  EXPECT_TRUE(RunUntilSetup());
}

}  // namespace
