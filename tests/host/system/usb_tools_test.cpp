// Screenshots and settings profiles.
#include <gmock/gmock.h>

#include "board/profiles/settings_profile.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/languages.h"
#include "gfx/codecs/bmp_image.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/services.h"
#include "setup/board/board_info.h"
#include "setup/model/value_editor.h"
#include "tests/host/system/fault_rounds.h"
#include "tests/host/system/setup_fixture.h"
#include "tools/tool_pages.h"
#include "tools/update/update_utility.h"

namespace {

using testing::ElementsAre;
using Bus = fake::Drive::Bus;

constexpr TextView kPicker = u"Please select the USB flash drive";
constexpr TextView kProfilePage = u"ORVO Settings Profile";
constexpr TextView kCannotCreate = u"USB flash drive with NTFS format is not supported.";

class UsbToolsTest : public SetupTest {
 protected:
  // The third file system.
  fake::Drive& AddUsbDrive() {
    // The SATA drive is added first and takes a number of its own, so that the USB drive is the
    // fs2 of the expected messages.
    AddDrive(Bus::Sata);
    return AddDrive(Bus::Usb);
  }

  void Dismiss(TextView message) {
    WaitFor(message);
    Press(Key::Enter);
  }

  void OpenProfilePage() {
    OpenPage({u"Tool", u"Settings Profile"});
    WaitFor(kProfilePage);
  }

  // The key decides what is saved under the name: F2 a profile, F2 with Ctrl a text listing.
  void SaveAs(TextView name, Key key = Key::F2) {
    Press(key);
    Type(name);
    Press(Key::Enter);
  }

  // The focus must already be in the file list, not on the drive.
  void LoadFirstFile() {
    Press(Key::Enter);
    Dismiss(u"Do you want to load the BIOS settings?");
  }

  void LeaveProfilePage() {
    ClickText(u"Exit");
    Dismiss(u"Do you want to exit Settings Profile?");
    EXPECT_FALSE(Shows(kProfilePage));
  }

  // Asks the board for the profile of the current settings and copies the bytes out, so tests can
  // compare them with a file or change them.
  static ByteVector CurrentProfile() {
    size_t size = 0;
    void* data = nullptr;
    board::HandleProfile(ProfileRequest::Save, &size, &data);
    return ToVector(BytesAt(data, size));
  }
};

TEST_F(UsbToolsTest, ScreenshotIsTheScreenBeforeThePicker) {
  const fake::Drive& usb = AddUsbDrive();
  EnterSetup();
  std::vector<efi::BltPixel> before = display().pixels();
  // F12 is pressed twice, yet one choice of a drive has to leave no picker on the screen.
  Press(Key::F12, Key::F12);
  WaitFor(kPicker);
  // Set while the picker is open, so the file name has to take the time of saving: 2023-01-05
  // 09:07:03 gives 230105090703.
  const efi::Time time{2023, 1, 5, 9, 7, 3};
  IgnoreStatus(clock().SetTime(&time), "the test judges the step by what follows");
  // The picker calls the drive fs0, though the message that follows names the same drive fs2.
  ClickText(u"fs0:\\ [USB 64 MB]");
  Dismiss(u"Image saved in fs2:\\230105090703.BMP");
  EXPECT_FALSE(Shows(kPicker));

  const ByteVector file = usb.File(u"\\230105090703.BMP").value_or(ByteVector());
  // 1024 x 768 pixels of 4 bytes are 3,145,728 bytes, and the BMP headers add 54.
  ASSERT_EQ(file.size(), 3'145'782u);
  // A BMP file holds its own total size at offset 2.
  EXPECT_EQ(ReadAt<uint32_t>(file, 2), file.size());
  std::vector<uint32_t> saved(before.size());
  ASSERT_OK(gfx::BmpImage::Parse(file)->Decode(saved));
  // The clock and the readings may have moved on.
  size_t differences = 0;
  // Compares the colour bytes only, as the fourth byte of a pixel carries no colour.
  for (size_t i = 0; i < saved.size(); ++i) differences += ((saved[i] ^ before[i]) & 0xFFFFFF) != 0;
  EXPECT_LT(differences, 2000u);
}

TEST_F(UsbToolsTest, MissingFullAndProtectedDrivesAreReported) {
  EnterSetup();
  Press(Key::F12, Key::F12);
  Dismiss(u"Screen Capture Failed");
  EXPECT_FALSE(Shows(u"Screen Capture Failed"));
  OpenPage({u"Tool", u"Settings Profile"});
  Dismiss(u"Unable to launch Settings Profile");

  fake::Drive& usb = AddUsbDrive();
  const ByteVector old_profile(10, 7);
  usb.AddFile(u"\\OLD.CMO", old_profile);
  // The old profile takes 10 of these 100 bytes, so neither a screenshot nor a new profile fits.
  usb.capacity = 100;
  OpenProfilePage();
  Press(Key::F12, Key::Enter);
  Dismiss(u"USB flash drive is out of resources.");
  // Saves over the existing file on purpose: a failed save must leave the old contents whole,
  // which is checked at the end.
  SaveAs(u"OLD");
  Dismiss(u"Settings Profile failed to save the profile.");
  // On a drive that cannot be written, both kinds of save have to give this one message, not the
  // one about space.
  usb.read_only = true;
  Press(Key::F12, Key::Enter);
  Dismiss(kCannotCreate);
  SaveAs(u"OLD");
  Dismiss(kCannotCreate);

  // Nothing but the old file may remain, so an unfinished draft has to be removed after each
  // failure.
  EXPECT_THAT(usb.Files(), ElementsAre(u"\\OLD.CMO"));
  EXPECT_EQ(usb.File(u"\\OLD.CMO"), old_profile);
  EXPECT_EQ(usb.open_files(), 0u);
}

TEST_F(UsbToolsTest, ProfileReplacesALongerFileAndBringsSettingsBack) {
  fake::Drive& usb = AddUsbDrive();
  // Longer than a profile, so old bytes left behind the new ones would show in the comparison.
  usb.AddFile(u"\\TEST.CMO", ByteVector(9000, 1));
  EnterSetup();
  OpenProfilePage();
  SaveAs(u"TEST");
  Dismiss(u"BIOS settings saved: fs2:\\TEST.CMO");
  EXPECT_THAT(usb.Files(), ElementsAre(u"\\TEST.CMO"));
  const ByteVector profile = CurrentProfile();
  ASSERT_EQ(usb.File(u"\\TEST.CMO"), profile);

  // A drive that will not rename the finished draft still gets the profile under its own name.
  usb.on_rename = [](TextView) { return Status::AccessDenied; };
  SaveAs(u"TEST");
  Dismiss(u"BIOS settings saved: fs2:\\TEST.CMO");
  EXPECT_THAT(usb.Files(), ElementsAre(u"\\TEST.CMO"));
  EXPECT_EQ(usb.File(u"\\TEST.CMO"), profile);
  usb.on_rename = {};

  // Flips one bit at the offset. With fix_checksum it also renews the CRC-32 in the last four
  // bytes, which covers everything before them, so the file passes the damage check and is refused
  // for the altered field itself.
  const auto altered = [&](size_t offset, bool fix_checksum) {
    ByteVector copy = profile;
    copy[offset] ^= 1;
    const size_t end = copy.size() - sizeof(uint32_t);
    if (fix_checksum) WriteAt(copy, end, Crc32(Bytes(copy).first(end)));
    return copy;
  };
  const Text failed = u"Settings Profile failed to load the profile. \n";
  // The good profile comes last, because the loop expects RAID before each load: a refused file
  // must not have changed the edited settings.
  const std::pair<ByteVector, Text> loads[] = {
      {{}, u"Settings Profile failed to read the profile."},
      {altered(200, false), failed + u"(File has been damaged)"},
      {altered(16, true), failed + u"(File is not for this platform)"},
      {altered(81, true), failed + u"(File is not for this CPU family)"},
      {profile, u"BIOS settings loaded successfully!"},
  };
  // Changed after the profile was saved, so the profile still holds AHCI and a successful load
  // shows.
  EditedSettings().sata_mode = SataMode::Raid;
  Press(Key::Enter);  // From the drive to its files.
  for (const auto& [file, message] : loads) {
    EXPECT_EQ(EditedSettings().sata_mode, SataMode::Raid);
    // Replaces the file while the browser is open, so its contents have to be read at the time of
    // loading.
    usb.AddFile(u"\\TEST.CMO", file);
    LoadFirstFile();
    Dismiss(message);
  }
  LeaveProfilePage();
  EXPECT_EQ(EditedSettings().sata_mode, SataMode::Ahci);
}

TEST_F(UsbToolsTest, ALoadedProfileAsksForAResetAndKeepsItsTuningProfile) {
  fake::Drive& usb = AddUsbDrive();
  EnterSetup();
  setup::SetTuningProfile(TuningProfile::Optimal);
  usb.AddFile(u"\\FAST.CMO", CurrentProfile());
  Press(Key::F2, Key::Enter);
  // No reset is wanted before the load, so the request found after it comes from the profile.
  ASSERT_FALSE(engine::TheEngineState().ResetRequested());

  OpenProfilePage();
  Press(Key::Enter);
  LoadFirstFile();
  Dismiss(u"BIOS settings loaded successfully!");
  LeaveProfilePage();
  EXPECT_TRUE(engine::TheEngineState().ResetRequested());
  // The loaded tuning profile has to survive this change of view as well.
  Press(Key::F7);
  WaitFor(u"Boot Priority");
  EXPECT_EQ(EditedSettings().tuning_profile, TuningProfile::Optimal);
}

TEST_F(UsbToolsTest, TheNameBoxShowsItsLimitAndANameCutAfterAWordLosesTheSpace) {
  const fake::Drive& usb = AddUsbDrive();
  EnterSetup();
  OpenProfilePage();
  Press(Key::F2);
  WaitFor(u"At most 20 characters.");
  Screenshot("profile_name");
  Type(u"peer profile with a space");
  Press(Key::Enter);
  // The first 20 characters are "peer profile with a " with a space at the end; without that space
  // 19 remain.
  Dismiss(u"BIOS settings saved: fs2:\\peer profile with a.CMO");
  // A name of nothing but spaces must create no file.
  SaveAs(u"   ");
  EXPECT_THAT(usb.Files(), ElementsAre(u"\\peer profile with a.CMO"));
}

TEST_F(UsbToolsTest, ListingIsUtf16TextOfTheEditedSettings) {
  const fake::Drive& usb = AddUsbDrive();
  EnterSetup();
  // Set in the edited settings only and never saved, so the listing has to be made from those.
  EditedSettings().sata_mode = SataMode::Raid;
  OpenProfilePage();
  SaveAs(u"A", Key::F2.With(efi::kLeftControl));
  Dismiss(u"BIOS settings saved: fs2:\\A_setting.txt");

  const ByteVector file = usb.File(u"\\A_setting.txt").value_or(ByteVector());
  const Text text = TextFromField(file);
  // The whole file has to be text at two bytes a character, with no terminator or stray byte after
  // it.
  EXPECT_EQ(text.size() * sizeof(char16_t), file.size());
  // The text opens with a byte order mark and the time. The last digit of the minutes is left out,
  // as the clock runs on during the test.
  EXPECT_TRUE(text.starts_with(u"\uFEFF[2024/03/15 10:2") && text.ends_with(u"]\r\n"));
  EXPECT_THAT(Narrow(text), testing::HasSubstr("]\r\nSATA Mode [RAID]\r\n"));

  Press(Key::Escape.With(efi::kLeftControl));
  Dismiss(u"Do you want to exit Settings Profile?");
  EXPECT_FALSE(Shows(kProfilePage));
}

TEST_F(UsbToolsTest, BothBrowsersFitEveryLanguage) {
  fake::Drive& usb = AddUsbDrive();
  usb.AddFolder(u"\\Firmware");
  usb.AddFile(u"\\QUIET.CMO", ByteVector(760));
  usb.AddFile(u"\\Summer.CMO", ByteVector(123456));
  EnterSetup();
  // On the firmware's own thread, since the pages wait for the user.
  struct BrowserKeys : tools::ToolPages {
    // F6 and F11 are borrowed here to open the two browsers straight from Setup.
    void OpenFanControlPage() override { board::LaunchProfilePage(); }
    void OpenTuningWizard() override {
      tools::OpenUpdateUtility({[] { return false; }, [](auto&) {}, [] { return false; }});
    }
  };
  ConnectPort<setup::ToolPagesPort>(Singleton<BrowserKeys>());

  for (size_t language = 0; language < engine::Languages().size(); ++language) {
    const std::string code = engine::Languages()[language].code;
    // After the key, no text on the screen may have been cut to fit. Every language is checked,
    // but only the German screens are kept as pictures.
    const auto look_after = [&](Key key, const std::string& name) {
      Press(key);
      EXPECT_THAT(ui::TruncatedTexts(), testing::IsEmpty()) << name << code;
      if (code == "de-DE") Screenshot(name + code);
    };
    IgnoreStatus(setup::ChooseLanguage(language), "the test judges the step by what follows");
    look_after(Key::F6, "profiles_");
    Press(Key::Escape, Key::Enter);
    look_after(Key::F11, "update_method_");
    look_after(Key::Escape, "update_");
    // Escape asks about leaving and Enter agrees, so the next language starts from Setup again.
    Press(Key::Escape, Key::Enter);
  }
}

// Whichever file write or large allocation fails, the user is told, no file passes for complete
// unless it is, and neither the stored nor the edited settings change.
TEST_F(UsbToolsTest, EveryFailedWriteOrAllocationOfASaveIsReported) {
  fake::Drive& usb = AddUsbDrive();
  const ByteVector old_profile(9000, 1);
  const efi::Time time{2023, 1, 5, 9, 7, 3};
  // One way of saving: its key, the file it makes, and the messages for success and failure.
  struct Save {
    const char* name;
    Key key;
    TextView file;
    TextView saved;
    TextView failed;
  };
  const Save saves[] = {
      {"screenshot", Key::F12, u"\\230105090703.BMP", u"Image saved in fs2:\\230105090703.BMP",
       u"USB flash drive is out of resources."},
      {"profile", Key::F2, u"\\TEST.CMO", u"BIOS settings saved: fs2:\\TEST.CMO",
       u"Settings Profile failed to save the profile."},
      {"listing", Key::F2.With(efi::kLeftControl), u"\\TEST_setting.txt",
       u"BIOS settings saved: fs2:\\TEST_setting.txt",
       u"Settings Profile failed to save the profile."},
  };
  const SetupVariable stored = StoredSettings();

  for (const Save& save : saves) {
    const bool screenshot = save.file.ends_with(u".BMP");
    // The file from the first round, which has to succeed. Later rounds are measured against it.
    std::optional<ByteVector> complete;
    for (FaultRounds rounds(&usb); rounds.Next();) {
      SCOPED_TRACE(save.name + (": " + rounds.Describe()));
      usb.Erase();
      // Every round starts with the same old TEST.CMO, so the profile save always has a file to
      // lose and the others have one to leave alone.
      usb.AddFile(u"\\TEST.CMO", old_profile);
      Reboot();
      EnterSetup();
      // Makes the edited settings differ from the stored ones, so that a save which mixed them up
      // would show.
      EditedSettings().sata_mode = SataMode::Raid;
      const SetupVariable edited = EditedSettings();
      if (!screenshot) OpenProfilePage();

      rounds.Begin();
      IgnoreStatus(clock().SetTime(&time), "the test judges the step by what follows");
      if (screenshot) {
        Press(Key::F12);
        // A fault may keep the picker from opening. The round then goes straight on to wait for
        // the error message.
        if (RunUntil([] { return Shows(kPicker); })) ClickText(u"fs0:\\ [USB 64 MB]");
      } else {
        SaveAs(u"TEST", save.key);
      }
      const Text shown =
          AwaitAnyOf({save.saved, save.failed, kCannotCreate, u"Screen Capture Failed"});
      rounds.End();
      Press(Key::Enter);

      const std::optional<ByteVector> file = usb.File(save.file);
      if (!complete) {
        ASSERT_EQ(shown, save.saved);
        complete = file;
        continue;
      }
      // The screen itself may have moved on.
      const auto whole = [&](const ByteVector& contents) {
        // Screenshots are compared by size alone; profiles and listings have to match byte for
        // byte.
        return screenshot ? contents.size() == complete->size() : contents == *complete;
      };
      EXPECT_FALSE(shown.empty()) << "the user is not told";
      // The message and the drive have to agree both ways: success is reported exactly when the
      // whole file is there under its name.
      EXPECT_EQ(shown == save.saved, file && whole(*file)) << Narrow(shown);
      EXPECT_TRUE(shown == save.saved || rounds.HasFailed()) << Narrow(shown);
      for (const Text& path : usb.Files()) {
        // Looks at every file, not just the target, so a half-written draft under another name is
        // found too.
        const ByteVector contents = *usb.File(path);
        EXPECT_TRUE(contents == old_profile || whole(contents)) << Narrow(path) << " is half-made";
      }
      EXPECT_EQ(usb.open_files(), 0u);
      EXPECT_TRUE(SameBytes(AsBytes(EditedSettings()), AsBytes(edited)));
      EXPECT_TRUE(SameBytes(AsBytes(StoredSettings()), AsBytes(stored)));
      // The profile page has to stay open after its own saves, while a screenshot was taken
      // without it.
      EXPECT_NE(Shows(kProfilePage), screenshot);
      EXPECT_FALSE(Shows(kPicker));
    }
  }
}

}  // namespace
