/*
 * Runs the flash utility from power-on to reset against a fake USB drive and a flash driver that
 * writes into memory. A test packs that driver into a capsule, opens the utility through a
 * variable, an update boot or a Setup page, and steers it with keys and clicks. The utility starts
 * the driver out of the capsule, which installs the flasher's protocol with the fault that the
 * test chose. Results are read from the texts on the screen, the flasher's stored bytes, the
 * installed protocols and the reset state. Variables that select the boot path have to be written
 * before the power-on that reads them.
 */
#include "board/board.h"
#include "board/flash/update_boot.h"
#include "driver/driver_entry.h"
#include "platform/byte_writer.h"
#include "platform/entry.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/variables/board_item_control.h"
#include "platform/variables/tool_requests.h"
#include "setup/tree/page_node.h"
#include "tests/host/system/fault_rounds.h"
#include "tests/host/system/setup_fixture.h"
#include "tests/host/tools/capsule_builder.h"
#include "tools/tool_pages.h"
#include "tools/update/update_utility.h"

namespace {

constexpr TextView kTitle = u"ORVO YV Flash Utility";
constexpr TextView kSuccess = u"Updated successfully! The system will be reset!";

// A flash driver that writes into memory, and takes its time.
struct TestFlasher {
  // The stage that fails. Start leaves the protocol uninstalled, Check refuses the file, and Flash
  // runs through all its steps before it reports an error, with nothing stored.
  enum class Fault { None, Start, Check, Flash };
  static constexpr uint32_t kSteps = 8;

  // Runs as the entry point of the driver inside the capsule. It refills the step counter, since
  // an earlier Flash leaves it at zero.
  Status Start(Fault wanted) {
    fault = wanted;
    left = kSteps;
    return fault == Fault::Start ? Status::Aborted : InstallProtocol(protocol);
  }
  // Returns 0 to accept and 1 to refuse. The caller must have written 0x40101 through the mode
  // pointer in the driver data and must pass 16 as options, or even a good file is refused.
  uint64_t Check(const void*, FlashProtocol::Progress, size_t options) {
    return fault == Fault::Check || mode != 0x40101 || options != 16;
  }
  uint64_t Flash(const void* file, FlashProtocol::Progress progress, size_t) {
    // Eight steps of 200 ms make 1.6 seconds, long enough for a test to look at the bar midway.
    // The counter drops before each progress call, so the callback sees 7 first and 0 last.
    for (; left > 0; --left, progress()) Stall(Milliseconds(200));
    if (fault == Fault::Flash) return 1;
    const auto* header = static_cast<const efi::CapsuleHeader*>(file);
    // The length comes from the capsule's own header, so bytes that follow the capsule in its file
    // are not stored.
    store = ToVector(BytesAt(file, header->CapsuleImageSize));
    return 0;
  }

  Fault fault = Fault::None;
  uint32_t mode = 0;
  uint32_t left = 0;
  ByteVector store;
  // The utility reads the mode and the steps left through these pointers. They and the protocol's
  // pointer to data refer to this very object, so a copied TestFlasher would still point into the
  // first one. "12" and "34" appear joined as "Ver. 1234", and "Worn out" is the text expected
  // when flashing fails.
  FlashDriverData data{{}, "12", "34", {}, "02/03/2027", {}, &mode, &left, "NEW-BOARD", "Worn out"};
  FlashProtocol protocol{nullptr, &data, PROTOCOL_FUNCTION(TestFlasher::Flash),
                         PROTOCOL_FUNCTION(TestFlasher::Check)};
};

using Fault = TestFlasher::Fault;

class UpdateTest : public SetupTest {
 protected:
  static TestFlasher& flasher() { return Singleton<TestFlasher>(); }

  // Stores a control record of default values before any power-on. The test of the internet method
  // overwrites it with internet_update switched on.
  UpdateTest() {
    IgnoreStatus(
        WriteVariable(IdOf<BoardItemControl>(), kStoredBootVariable, AsBytes(BoardItemControl{})),
        "the test judges the step by what follows");
  }

  // The fault travels inside the capsule: starting its executable calls Start with it. The lambda
  // holds a copy, since it runs long after this call has returned.
  ByteVector MakeCapsule(Fault fault = Fault::None) {
    return capsule::Carrying(
        images().MakeExecutable([fault](efi::Handle) { return flasher().Start(fault); },
                                efi::MemoryType::BootServicesCode));
  }

  // The protocol has no functions behind it, so it may be found but not called. It is static
  // because it has to outlive this function, and it is installed first so that it is there during
  // the boot.
  void PowerOnToUtility() {
    static constexpr efi::DecompressProtocol kNeverCalled{};
    IgnoreStatus(InstallProtocol(kNeverCalled), "the test judges the step by what follows");
    PowerOn();
    WaitFor(kTitle);
  }

  // With the focus on the first entry of the USB drive.
  void OpenUtility() {
    // This flag sends the next power-on into the utility. The utility has to set it back to 0,
    // which the first test checks.
    IgnoreStatus(WriteVariable(kEnterYvUpdate, kStoredBootVariable, AsBytes(uint8_t{1})),
                 "the test judges the step by what follows");
    PowerOnToUtility();
    Press(Key::Down, Key::Enter);
    WaitFor(u"File Path: fs1:\\");
  }

  void StartUpdateBoot(efi::BootMode mode) {
    // The mode is written before the reboot, since the boot that follows is the one that reads it.
    IgnoreStatus(WriteVariable(board::kNextBootMode, kStoredBootVariable,
                               AsBytes(static_cast<uint8_t>(mode))),
                 "the test judges the step by what follows");
    Reboot();
    PowerOnToUtility();
  }

  // Waits for the message before pressing, as an early key would go to whatever is on the screen
  // at that moment.
  void Answer(TextView message, Key key = Key::Enter) {
    WaitFor(message);
    Press(key);
  }

  // Counts the accent-coloured pixels along row 660, which the progress bar crosses. It measures
  // the bar only while nothing else in that row has this colour.
  int BarLength() {
    int length = 0;
    for (size_t x = 0; x < display().width(); ++x) length += IsAccent(x, 660);
    return length;
  }
  // The mask drops the pixel's top byte, which carries no colour.
  bool IsAccent(size_t x, size_t y) { return (display().Pixel(x, y) & 0xFFFFFF) == 0xF2B700; }

  fake::Drive& usb_ = AddDrive(fake::Drive::Bus::Usb);
};

TEST_F(UpdateTest, FlashesFromASubfolderUndisturbedAndResetsByItself) {
  const ByteVector file = MakeCapsule();
  usb_.AddFile(u"\\BIOS\\NEW.Cap", ByteVector{1});
  // Only this second file holds the capsule. The pick below has to land on it and not on the
  // one-byte NEW.Cap, or the stored bytes would not match.
  usb_.AddFile(u"\\BIOS\\NEW.CAP.bak", file);
  OpenUtility();
  EXPECT_EQ(*ReadVariable<uint8_t>(kEnterYvUpdate), 0);
  EXPECT_TRUE(Shows(u"Version: 1000"));
  EXPECT_FALSE(Shows(u"Internet (Offline)"));

  Press(Key::Enter);
  WaitFor(u"File Path: fs1:\\BIOS\\");
  Press(Key::Enter);  // ".."
  WaitFor(u"File Path: fs1:\\");
  // Back into the folder, past its ".." entry, and onto the file.
  Press(Key::Enter, Key::Down, Key::Enter);
  Answer(u"Do you want to read this file?");
  // This question and the details on the next line stand in one box, so only the second wait
  // presses a key.
  WaitFor(u"Do you really want to update BIOS?");
  Answer(u"BIOS information:\n  Model: NEW-BOARD\n  Ver. 1234\n  Date: 02/03/2027");
  WaitFor(u"Processing...");

  // The bar is measured after 400 ms and again 600 ms later. Both fall within the 1.6 seconds of
  // flashing, so it must have grown in between.
  RunFor(Milliseconds(400));
  const int early = BarLength();
  // Escape and Enter arrive in mid-flash and must neither open the question about leaving nor stop
  // the bar.
  keyboard().Push(Key::Escape);
  keyboard().Push(Key::Enter);
  RunFor(Milliseconds(600));
  EXPECT_GT(early, 0);
  EXPECT_GT(BarLength(), early);
  EXPECT_FALSE(Shows(u"Do you want to leave YV Flash?"));

  WaitFor(kSuccess);
  EXPECT_EQ(flasher().store, file);
  // With no key pressed, the reset has to come between 4.5 and 5.5 seconds after the message.
  RunFor(Milliseconds(4500));
  EXPECT_FALSE(HasReset());
  RunFor(Seconds(1));
  EXPECT_TRUE(HasReset());
}

TEST_F(UpdateTest, AClickMarksAnEntryAndThePathNamesThePickedFile) {
  usb_.AddFile(u"\\usb\\update.cap", MakeCapsule());
  OpenUtility();
  const auto click = [this](TextView part) {
    const gfx::Point centre = ui::FindTextContaining(part).value().bounds.Centre();
    Click(centre.x, centre.y);
    Settle();
  };
  click(u"<DIR>");
  Press(Key::Enter);
  WaitFor(u"File Path: fs1:\\usb\\");
  click(u"update.cap");
  // The first click on a file only marks it; the second click on the marked file picks it.
  EXPECT_FALSE(Shows(u"Do you want to read this file?"));
  click(u"update.cap");
  Answer(u"Do you want to read this file?");
  Answer(u"BIOS information:\n  Model: NEW-BOARD\n  Ver. 1234\n  Date: 02/03/2027");
  WaitFor(u"Processing...");
  EXPECT_TRUE(Shows(u"File Path: fs1:\\usb\\update.cap"));
  WaitFor(kSuccess);
}

TEST_F(UpdateTest, StaysUsableAfterEveryRefusal) {
  const TextView not_uefi = u"Selected file is not a UEFI BIOS!";
  // Each file gets a little further than the last: nothing to read, no capsule, a driver file of
  // eight zero bytes, contents that are no executable, a driver that will not start, a check that
  // refuses, and a flash that fails.
  const std::pair<ByteVector, TextView> refusals[] = {
      {{}, u"Reading failed!"},
      {ByteVector(9000, 0x5A), not_uefi},
      {capsule::Capsule(capsule::Volume(capsule::DriverFile(ByteVector(8)))), not_uefi},
      {capsule::Carrying(ByteVector(64, 1)), not_uefi},
      {MakeCapsule(Fault::Start), not_uefi},
      {MakeCapsule(Fault::Check), u"Selected file is not a proper BIOS!"},
      {MakeCapsule(Fault::Flash), u"Worn out"},
  };
  Text name = u"\\A.CAP";
  for (const auto& refusal : refusals) {
    usb_.AddFile(name, refusal.first);
    // Steps the letter in the name, so the seven refused files are A.CAP to G.CAP and the good one
    // becomes H.CAP.
    ++name[1];
  }
  // So that the good one's place does not fit a byte.
  for (int i = 0; i < 256; ++i) usb_.AddFolder(u"\\F" + Widen(std::to_string(i)));
  // Added last, behind 7 files and 256 folders, so 263 entries come before it.
  const ByteVector good = MakeCapsule();
  usb_.AddFile(name, good);
  OpenUtility();
  // The flash driver that the machine already runs. After each refusal it has to be the only one
  // installed again, so the capsule's driver must have taken its protocol away.
  const FlashProtocol* running = LocateProtocol<FlashProtocol>();

  for (const auto& refusal : refusals) {
    Press(Key::Enter);
    Answer(u"Do you want to read this file?");
    // Only this file passes the check, so it alone reaches the question about updating, and its
    // failure box shows a heading together with the driver's own text.
    if (refusal.second == u"Worn out") {
      Answer(u"Do you really want to update BIOS?");
      WaitFor(u"BIOS update failed!");
    }
    Answer(refusal.second);
    EXPECT_EQ(LocateHandles<FlashProtocol>().size(), 1u);
    EXPECT_EQ(LocateProtocol<FlashProtocol>(), running) << Narrow(refusal.second);
    Press(Key::Down);
  }
  EXPECT_EQ(usb_.open_files(), 0u);

  Press(Key::End, Key::Enter);
  Answer(u"Do you want to read this file?");
  Answer(u"Do you really want to update BIOS?");
  // Enter on the success message resets at once instead of waiting for the countdown.
  Answer(kSuccess);
  EXPECT_TRUE(HasReset());
  EXPECT_EQ(flasher().store, good);
}

TEST_F(UpdateTest, WarnsOfEncryptionRefusesLongPathsAndAsksBeforeLeaving) {
  const Text folder = Text(200, u'D');
  usb_.AddFile(u"\\A.CAP", MakeCapsule());
  // Each name of 200 characters can be opened by itself, but the two together make a path of over
  // 400, which has to be refused.
  usb_.AddFolder(u"\\" + folder + u"\\" + folder);
  OpenUtility();
  SetupVariable settings = StoredSettings();
  settings.tpm.protects_drive_keys = 1;
  EditedSettings().tpm.absent = 0;
  // A record of another layout, not yet saved at its true size, still tells what it holds.
  const ByteVector longer = ByteWriter().Write(settings).Write(uint32_t{0}).Take();
  // The second record is the first with four more bytes. Both have to raise the notice, so the
  // reader may not insist on the exact size.
  for (const Bytes stored : {AsBytes(settings), Bytes(longer)}) {
    ASSERT_EQ(WriteVariable(IdOf<SetupVariable>(), kStoredRuntimeVariable, stored),
              Status::Success);
    Press(Key::Enter);
    // Escape at the notice has to drop the whole request, not go on to the next question.
    Answer(u"Important Notice!!!", Key::Escape);
    EXPECT_FALSE(Shows(u"Do you want to read this file?")) << stored.size();
  }
  Press(Key::Down, Key::Enter, Key::Down, Key::Enter);
  Answer(u"The path is too long.");

  Press(Key::Escape);
  // Escape here means staying, so the utility is still open for the click on Exit.
  Answer(u"Do you want to leave YV Flash?", Key::Escape);
  ClickText(u"Exit");
  Answer(u"Do you want to leave YV Flash?");
  EXPECT_FALSE(Shows(kTitle));
  EXPECT_TRUE(Shows(u"Advanced"));
}

TEST_F(UpdateTest, AnEmptyDriveOrNoDriveLeavesAPageThatCanBeLeft) {
  // Where the first file would be listed. The drive is empty, so the click and the Enter after it
  // must find nothing to act on.
  constexpr gfx::Point kFirstFileRow{500, 290};
  OpenUtility();
  Click(kFirstFileRow.x, kFirstFileRow.y);
  Press(Key::Enter, Key::Escape);
  Answer(u"Do you want to leave YV Flash?");
  EXPECT_FALSE(Shows(kTitle));

  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    IgnoreStatus(UninstallProtocol(volume, *HandleProtocol<efi::SimpleFileSystemProtocol>(volume)),
                 "the test judges the step by what follows");
  }
  // Setup is running by now, so the utility is opened from the F6 key through a replaced port,
  // without another boot.
  struct UtilityOnFanKey : tools::ToolPages {
    void OpenFanControlPage() override { tools::OpenUpdateUtility({}); }
  };
  ConnectPort<setup::ToolPagesPort>(Singleton<UtilityOnFanKey>());
  Press(Key::F6);
  WaitFor(u"File Path: fs0:\\");
  Press(Key::Down, Key::Escape);
  Answer(u"Do you want to leave YV Flash?");
  EXPECT_FALSE(Shows(kTitle));
}

TEST_F(UpdateTest, EachMethodTakesTwoPresses) {
  IgnoreStatus(WriteVariable(IdOf<BoardItemControl>(), kStoredBootVariable,
                             AsBytes(BoardItemControl{.internet_update = true})),
               "the test judges the step by what follows");
  EnterSetup();
  // The utility, with a network that the test allows and starts that it counts.
  struct CountedInternet : tools::ToolPages {
    // The three callbacks say whether the network may be used, count the starts, and answer false.
    // They capture this, which the singleton keeps alive while the utility is open.
    void OpenUpdateUtility() override {
      tools::OpenUpdateUtility(
          {[this] { return may_use_network; }, [this](auto&) { ++starts; }, [] { return false; }});
    }
    bool may_use_network = false;
    int starts = 0;
  };
  CountedInternet& internet = Singleton<CountedInternet>();
  ConnectPort<setup::ToolPagesPort>(internet);
  bool& may_use_network = internet.may_use_network;
  const int& starts = internet.starts;
  OpenPage({u"Tool", u"BIOS Update Utility"});
  EXPECT_FALSE(IsEnabled(u"Next")) << "until a method is marked";
  // No click here may leave the page: Next is still disabled, the two methods are marked for the
  // first time, and the last Next is turned down because the network is not allowed yet.
  for (const TextView button : {u"Next", u"via Storage Device(s)", u"via Internet", u"Next"}) {
    ClickText(button);
    EXPECT_TRUE(Shows(u"YV Flash Utility")) << Narrow(button);
  }
  EXPECT_TRUE(IsEnabled(u"Next"));
  EXPECT_EQ(starts, 0);
  may_use_network = true;
  ClickText(u"via Internet");
  EXPECT_FALSE(Shows(u"YV Flash Utility"));
  Press(Key::Right, Key::Enter);  // From the drives to the internet button.
  // Two starts since the network was allowed: one from the second click on the method and one from
  // the button beside the drives.
  EXPECT_EQ(starts, 2);
  Press(Key::Tab, Key::Tab, Key::Enter);  // Past the files, to Exit.
  WaitFor(u"Do you want to leave YV Flash?");
}

TEST_F(UpdateTest, UpdateBootsFlashTheirCapsuleOrLeaveByBootOrReset) {
  StartUpdateBoot(efi::BootMode::Recovery);
  Press(Key::Escape, Key::Enter);
  EXPECT_TRUE(HasReset());

  StartUpdateBoot(efi::BootMode::FlashUpdate);
  Answer(u"Update failed!");
  // With no capsule on the drive, leaving a flash update boot goes on to boot the system, whereas
  // the recovery boot above ends in a reset.
  Press(Key::Escape, Key::Enter);
  EXPECT_TRUE(RunUntil([this] { return !booted_.empty(); }));

  const ByteVector file = MakeCapsule();
  // A hundred more bytes follow the capsule, and the stored bytes must still equal the capsule
  // alone.
  usb_.AddFile(u"\\UPDATE.CAP", capsule::Join({file, ByteVector(100)}, 1));
  StartUpdateBoot(efi::BootMode::FlashUpdate);
  WaitFor(kSuccess);
  EXPECT_EQ(flasher().store, file);
  EXPECT_TRUE(RunToReset());
}

// As on the machine, where POST ends once every driver has started.
TEST_F(UpdateTest, AnUpdateBootThatTheOperatingSystemAskedForIsRefusedAndSaidSo) {
  usb_.AddFile(u"\\UPDATE.CAP", MakeCapsule());
  // Written with the runtime attributes, unlike in StartUpdateBoot; this is how the request shows
  // that it came from the operating system.
  IgnoreStatus(WriteVariable(board::kNextBootMode, kStoredRuntimeVariable, AsBytes(uint8_t{0x12})),
               "the test judges the step by what follows");
  PowerCycle();
  board::InstallStandIns();
  Start([] {
    ASSERT_EQ(driver::DriverEntry(ImageHandle(), &SystemTable()), Status::Success);
    board::RunPost();
    IgnoreStatus(LocateProtocol<BootScreenServicesProtocol>()->RunBootFlow(),
                 "the test judges the step by what follows");
  });
  ASSERT_TRUE(RunUntil([this] { return console().Shows(u"Update Boot Refused"); }))
      << console().Dump();
  // The request must be gone, or the next boot would be refused as well.
  EXPECT_FALSE(ReadVariable<uint8_t>(board::kNextBootMode));
  Press(Key::Enter);
  EXPECT_TRUE(RunUntil([this] { return !booted_.empty(); }));
  EXPECT_FALSE(Shows(kTitle));
  EXPECT_TRUE(flasher().store.empty());
}

// Whichever large allocation of reading and checking a capsule fails, the user is told, nothing is
// flashed, and the running flash driver stays.
TEST_F(UpdateTest, EveryFailedAllocationOfReadingACapsuleIsReported) {
  const ByteVector file = MakeCapsule();
  usb_.AddFile(u"\\A.CAP", file);
  const SetupVariable stored = StoredSettings();
  const TextView asked = u"Do you really want to update BIOS?";
  for (FaultRounds rounds(&usb_); rounds.Next();) {
    SCOPED_TRACE(rounds.Describe());
    Reboot();
    OpenUtility();
    // Looked up in every round, since the reboot has set the drivers up afresh.
    const FlashProtocol* running = LocateProtocol<FlashProtocol>();
    Press(Key::Enter);
    WaitFor(u"Do you want to read this file?");

    // Faults begin only after the question is on the screen, so they strike the reading and
    // checking of the file, not the boot.
    rounds.Begin();
    Press(Key::Enter);
    const Text shown = AwaitAnyOf({asked, u"Reading failed!", u"Selected file is not a UEFI BIOS!",
                                   u"Selected file is not a proper BIOS!"});
    rounds.End();

    EXPECT_FALSE(shown.empty()) << "the user is not told";
    // A refusal counts only if a fault really struck; a round without one has to reach the update
    // question.
    EXPECT_TRUE(shown == asked || rounds.HasFailed()) << Narrow(shown);
    // Escape closes whichever box came up: it declines the update or dismisses the error.
    Press(Key::Escape);
    Settle();
    EXPECT_TRUE(Shows(kTitle));
    EXPECT_FALSE(HasReset());
    EXPECT_TRUE(flasher().store.empty());
    EXPECT_EQ(LocateHandles<FlashProtocol>().size(), 1u);
    EXPECT_EQ(LocateProtocol<FlashProtocol>(), running);
    EXPECT_TRUE(SameBytes(AsBytes(StoredSettings()), AsBytes(stored)));
    EXPECT_EQ(usb_.open_files(), 0u);
  }
}

}  // namespace
