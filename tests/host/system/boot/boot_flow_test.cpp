#include "engine/boot/boot_state.h"
#include "engine/boot/flow/boot_menu.h"
#include "engine/boot/options/option_choices.h"
#include "engine/boot/options/option_deletion.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/post_keys.h"
#include "engine/core/engine_state.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/saving/save.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "gfx/codecs/bmp_image.h"
#include "platform/byte_writer.h"
#include "platform/efi/loaded_image.h"
#include "platform/protocols/boot_policy.h"
#include "platform/protocols/cmos_status.h"
#include "platform/protocols/post_images.h"
#include "platform/variables/setup_variable.h"
#include "tests/host/system/boot/boot_fixture.h"

namespace {

using BootFlowTest = BootTest;
using boot::Order;

constexpr fake::Chipset::StatusCode kLaunch = {1, 0x03051001};
constexpr fake::Chipset::StatusCode kLoadError = {0x80000002, 0x03051002};

void StoreGlobal(const char16_t* name, Bytes value) {
  IgnoreStatus(WriteVariable(GlobalVariable(name), kStoredRuntimeVariable, value),
               "the test judges the step by what follows");
}

TEST_F(BootFlowTest, RepairsTheOrderAndTriesEveryActiveOption) {
  StoreOption(1, {.description = u"Gone", .path = disk.FilePath(u"\\gone.efi")});
  LoadOption second = AddOption(2);
  second.optional_data = {1, 2, 3};
  StoreOption(2, second);
  AddOption(3, 0);
  AddOption(4);
  StoreGlobal(u"Boot0005", AsBytes("\1\0\0\0\4\0no terminator"));
  IgnoreStatus(
      WriteVariable({u"Boot0004", board::kPrivateGuid}, kStoredRuntimeVariable, second.Serialize()),
      "the test judges the step by what follows");
  StoreOrder({3, 1, 1, 5, 2});
  in_program = [&](efi::Handle image) {
    EXPECT_EQ(Number(u"BootCurrent"), started.back());
    const auto* loaded = HandleProtocol<efi::LoadedImageProtocol>(image);
    EXPECT_EQ(ToVector(BytesAt(loaded->LoadOptions, loaded->LoadOptionsSize)),
              started.back() == 2 ? second.optional_data : ByteVector());
  };
  PowerOn();
  EXPECT_EQ(StoredOrder(), (Order{1, 2, 4, 3}));
  EXPECT_EQ(Number(u"BootManager"), 4u);
  EXPECT_EQ(Number(u"BootNowCount"), 4u);
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{2, 4}));
  EXPECT_EQ(Codes(), (std::vector{kLaunch, kLoadError, kLaunch, kLaunch}));
  EXPECT_TRUE(variables().Value(u"BootCurrent").empty());

  StoreGlobal(u"BootNext", AsBytes(uint16_t{4}));
  Reboot();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{4, 2, 4}));
  EXPECT_TRUE(variables().Value(u"BootNext").empty());

  // Only a value of exactly one number names an option.
  StoreGlobal(u"BootNext", AsBytes(uint32_t{4}));
  Reboot();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{2, 4}));
  EXPECT_EQ(variables().Value(u"BootNext").size(), sizeof(uint32_t));
}

TEST_F(BootFlowTest, TheBoardOffersEachVolumeOnceAndForgetsAStickThatIsGone) {
  fake::Drive& stick = AddDrive(fake::Drive::Bus::Usb);
  stick.AddFile(kDefaultBootFile, Program(20));
  disk.AddFile(kDefaultBootFile, Program(10));
  PowerOn();
  EXPECT_EQ(boot::FindBootOption(1)->description, u"UEFI: USB Drive (64MB) ");
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{10, 20}));

  IgnoreStatus(DeleteVariable(GlobalVariable(u"Boot0000")),
               "the test judges the step by what follows");
  StoreOption(7, {.description = u"UEFI: My own", .path = disk.FilePath(u"\\mine.efi")});
  other_drivers = [&] { stick.Unplug(); };
  Reboot();
  EXPECT_EQ(StoredOrder(), Order{7});
}

TEST_F(BootFlowTest, OnlyThePlainSetupKeysOpenSetup) {
  AddOption(1);
  const std::pair<Key, bool> cases[] = {{Key::Delete, true},
                                        {Key::F2, true},
                                        {u'.', true},
                                        {Key::Delete.With(efi::kLeftControl), false}};
  for (const auto& [key, opens] : cases) {
    Reboot();
    Press(key);
    ASSERT_TRUE(RunUntilSetup());
    EXPECT_EQ(started.empty(), opens);
  }
}

TEST_F(BootFlowTest, TheBootMenuBootsThePickedEntryAndThenTheOthers) {
  StorePasswords({}, {}, BootLogoMode::Off);
  for (const uint16_t number : {1, 2, 3}) AddOption(number);
  AddOption(4, 0);
  StoreOrder({3, 2, 1});
  PowerOn();
  OpenBootMenu();
  EXPECT_TRUE(console().Shows(u"Enter Setup"));
  EXPECT_FALSE(console().Shows(u"System 4"));
  Press(Key::Down, Key::Down, Key::Enter);
  EXPECT_EQ(started, (Order{1, 3, 2}));
  EXPECT_EQ(Number(u"BbsPopupCalled"), 0x55AA55AAu);

  Reboot();
  OpenBootMenu();
  Press(Key::Down, Key::Down, Key::Down, Key::Enter);
  EXPECT_TRUE(boot::TheBootState().SetupRequested());
  EXPECT_EQ(started, Order{});
}

TEST_F(BootFlowTest, TheTextScreenAnnouncesTheBootMenuOnce) {
  StorePasswords({}, {}, BootLogoMode::Off);
  PowerOn();
  Press(Key::F8);
  ASSERT_TRUE(console().Shows(u"Entering Boot Menu..."));
  const std::string screen = console().Dump();

  boot::TheBootState() = {};
  Press(Key::F8);
  boot::PollPostHotKeys();
  EXPECT_EQ(boot::TheBootState().flow, BootFlow::BootMenu);
  EXPECT_EQ(console().Dump(), screen);
}

TEST_F(BootFlowTest, InABurstOfKeysTheFirstThatDoesSomethingCounts) {
  StorePasswords({}, {}, BootLogoMode::Off);
  PowerOn();
  struct Case {
    std::vector<Key> burst;
    bool setup;
    BootFlow flow;
  };
  const Case cases[] = {{{u'a', Key::Delete}, true, BootFlow::Normal},
                        {{Key::F2, Key::F8, Key::F8}, true, BootFlow::Normal},
                        {{Key::F8, Key::Delete}, false, BootFlow::BootMenu}};
  for (const Case& burst : cases) {
    boot::TheBootState() = {};
    for (const Key& key : burst.burst) keyboard().Push(key);
    boot::PollPostHotKeys();
    EXPECT_EQ(boot::TheBootState().SetupRequested(), burst.setup);
    EXPECT_EQ(boot::TheBootState().flow, burst.flow);
  }
}

TEST_F(BootFlowTest, ABoxAtPostHasTheKeysToItself) {
  StorePasswords({}, {}, BootLogoMode::Off);
  PowerOn();
  boot::TheBootState() = {};
  // Straight to the keyboard, as a key comes while the box waits: the firmware does not run.
  keyboard().Push(Key::F8);
  {
    const boot::ConsoleBoxScreen box;
    boot::PollPostHotKeys();
    EXPECT_EQ(boot::TheBootState().flow, BootFlow::Normal) << "the box's key";
  }
  boot::PollPostHotKeys();
  EXPECT_EQ(boot::TheBootState().flow, BootFlow::BootMenu) << "a hot key once the box is gone";
}

TEST_F(BootFlowTest, TheStandAloneMenuScrollsAndShortensOnlyItsOwnCopy) {
  LoadOption first = AddOption(0);
  first.description = u"A name of thirty characters, 0";
  StoreOption(0, first);
  for (uint16_t number = 1; number < 10; ++number) AddOption(number);
  PowerOn();
  InSetup([] {
    boot::TheBootState().WithdrawSetupRequest();
    boot::ShowTextBbsMenu();
    boot::BootSelectedBbsItem();
  });
  EXPECT_TRUE(console().Shows(u"A name of thirty characte...")) << console().Dump();
  EXPECT_EQ(boot::FindBootOption(0)->description, first.description);
  EXPECT_FALSE(console().Shows(u"System 8"));
  for (int i = 0; i < 8; ++i) Press(Key::Down);
  EXPECT_TRUE(console().Row(17).find(u"System 8") != Text::npos) << console().Dump();
  Press(Key::Enter);
  EXPECT_EQ(started.front(), 8);
}

TEST_F(BootFlowTest, AHotKeyBootsItsOptionOnlyWhileTheOptionIsUnchanged) {
  AddOption(1);
  const uint32_t crc = Crc32(AddOption(2).Serialize());
  for (const uint32_t stored_crc : {crc, crc + 1}) {
    StoreGlobal(u"Key0000",
                ByteWriter().U32(1 << 30).U32(stored_crc).U16(2).Write(Key::F5.key).bytes());
    Reboot();
    Press(Key::F5);
    ASSERT_TRUE(RunUntilSetup());
    EXPECT_EQ(started, (stored_crc == crc ? Order{2, 1, 2} : Order{1, 2}));
  }
  EXPECT_EQ(Number(u"BootOptionSupport"), 1u);
}

TEST_F(BootFlowTest, TheOperatingSystemCanAskForSetup) {
  AddOption(1);
  StoreGlobal(u"OsIndications", AsBytes(uint64_t{0x41}));
  IgnoreStatus(WriteVariable(GlobalVariable(u"OsIndicationsSupported"), kVolatileRuntimeVariable,
                             AsBytes(uint64_t{4})),
               "the test judges the step by what follows");
  PowerOn();
  EXPECT_EQ(setup_entries, 1);
  EXPECT_EQ(engine::FindPage(boot::TheBootState().start_page)->form_id, 10004);
  EXPECT_EQ(Number(u"OsIndications"), 0x40u);
  EXPECT_EQ(Number(u"OsIndicationsSupported"), 5u);
  EXPECT_EQ(Services().ShowBootMessage(u"over setup"), Status::Unsupported);
}

TEST_F(BootFlowTest, TheTimeoutIsCountedInSecondsUpToItsLongestWait) {
  struct Case {
    std::optional<uint16_t> stored;
    // Nothing has booted after the first of these milliseconds, and the option after the second.
    uint64_t still_waiting, booted;
    uint16_t stored_after;
  };
  const Case cases[] = {
      {std::nullopt, 2500, 3500, 3},  // The board's default.
      {0, 0, 0, 0},
      {7000, 6553300, 6553600, 7000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(0xDEAD));
    PowerCycle();
    started.clear();
    AddOption(1);
    if (c.stored) {
      StoreGlobal(u"Timeout", AsBytes(*c.stored));
    } else {
      IgnoreStatus(DeleteVariable(GlobalVariable(u"Timeout")),
                   "the test judges the step by what follows");
    }
    PowerOn();  // Runs the first tenth of a second.
    if (c.still_waiting) {
      RunFor(Milliseconds(c.still_waiting - 100));
      EXPECT_EQ(started, Order{});
      RunFor(Milliseconds(c.booted - c.still_waiting));
    }
    EXPECT_EQ(started, Order{1});
    EXPECT_EQ(Number(u"Timeout"), c.stored_after);
  }
}

TEST_F(BootFlowTest, WithNothingToRetryTheMessageRepeatsAfterEachKey) {
  StoreFlow(BootFlow::RetryForEver);
  PowerOn();
  Press(u'a');
  for (const size_t row : {0, 2})
    EXPECT_TRUE(console().Row(row).starts_with(u"No option to boot to."));
  EXPECT_EQ(console().Row(4).find(u"No"), Text::npos);
  EXPECT_EQ(setup_entries, 0);
  Press(Key::Delete);
  EXPECT_EQ(setup_entries, 1);
}

TEST_F(BootFlowTest, AnErrorKeepsTheMachineInSetup) {
  AddOption(1);
  StoreFlow(BootFlow::ErrorPage);
  in_setup = [] {
    Stall(Seconds(1));
    return Status::Success;
  };
  PowerOn();
  Press(Key::Delete);
  RunFor(Seconds(10));
  EXPECT_GT(setup_entries, 5);
  EXPECT_EQ(started, Order{});
}

TEST_F(BootFlowTest, AProgramThatCallsTheFlowAgainOnlyOpensSetup) {
  AddOption(1);
  in_setup = [this] {
    in_setup = [] { return Status::NotFound; };
    return Status::Aborted;
  };
  in_program = [](efi::Handle) { EXPECT_EQ(Services().RunBootFlow(), Status::Aborted); };
  PowerOn();
  ASSERT_TRUE(RunUntilShown(u"No option to boot to.")) << "when setup cannot open";
  EXPECT_EQ(started, Order{1});
}

TEST_F(BootFlowTest, AFastBootGoesStraightToTheLastImageAndReturnsToTheBoard) {
  AddOption(1);
  AddOption(2);
  // A record of a newer layout, longer than the board's, still asks for it.
  const ByteVector longer = ByteWriter().Write(SetupVariable{.fast_boot = 1}).Write(0u).Take();
  IgnoreStatus(WriteVariable(IdOf<SetupVariable>(), kStoredRuntimeVariable, longer),
               "the test judges the step by what follows");
  PowerOn();
  ASSERT_TRUE(RunUntilSetup());

  StoreOrder({1, 1, 9});
  Reboot();
  EXPECT_EQ(flow_result, Status::Success);
  EXPECT_EQ(started, Order{1});
  EXPECT_EQ(Number(u"BootFlow"), 0u);
  EXPECT_EQ(StoredOrder(), (Order{1, 1, 9}));

  StoreGlobal(u"BootNext", AsBytes(uint16_t{2}));
  Reboot();
  EXPECT_EQ(flow_result, Status::Unsupported);
  EXPECT_EQ(Number(u"BootNext"), 2u);
}

TEST_F(BootFlowTest, AFastBootWithoutAnActiveOptionTriesTheDefaultFile) {
  disk.AddFile(kDefaultBootFile, Program(10));
  LoadOption option{0, u"Off", DevicePath().Append(disk.partition()).AppendFile(kDefaultBootFile)};
  StoreOption(1, option);
  StoreOrder({1});
  StoreFlow(BootFlow::FastBoot);
  PowerOn();
  EXPECT_EQ(started, Order{10});
  EXPECT_EQ(setup_entries, 1);
}

struct OnePixel : PlatformImageProtocol {
  static Status EFIAPI Get(PlatformImageProtocol* self, size_t* x, size_t* y, const void** image) {
    *x = 5;
    *y = 7;
    *image = static_cast<OnePixel*>(self)->file.data();
    return Status::Success;
  }
  static Status EFIAPI Forget(PlatformImageProtocol* self) {
    static_cast<OnePixel*>(self)->file = {};
    return Status::Success;
  }

  ByteVector file = ByteWriter().Append(gfx::MakeBmpHeader(1, 1, 24, 4)).U32(0x123456).Take();
};

TEST_F(BootFlowTest, AnotherDriverCanHaveAPictureDrawn) {
  OnePixel provider{{OnePixel::Forget, OnePixel::Get}};
  IgnoreStatus(InstallProtocol<PlatformImageProtocol>(provider),
               "the test judges the step by what follows");
  StoreFlow(BootFlow::PlatformImage);
  PowerOn();
  EXPECT_EQ(display().Pixel(5, 7), 0x123456u);
  EXPECT_TRUE(provider.file.empty());
}

void EFIAPI FindBatteryFlat() { LocateProtocol<CmosStatusProtocol>()->battery_failed = 1; }
Status EFIAPI AskForSetup(uint8_t*) { return CmosStatusProtocol::kSetupRequested; }
Status EFIAPI AcceptCmos(CmosStatusProtocol*) { return Status::Success; }

TEST_F(BootFlowTest, LostCmosSettingsCanLeadToSetup) {
  AddOption(1);
  CmosStatusProtocol status{.AskUser = AskForSetup, .Examine = FindBatteryFlat};
  const CmosCheckProtocol check{AcceptCmos};
  IgnoreStatus(InstallProtocol(status), "the test judges the step by what follows");
  IgnoreStatus(InstallProtocol(check), "the test judges the step by what follows");
  IgnoreStatus(
      WriteVariable(CmosFailFlag::kId, kStoredRuntimeVariable, AsBytes(CmosFailFlag{7, 1})),
      "the test judges the step by what follows");
  PowerOn();
  EXPECT_EQ(setup_entries, 1);
  EXPECT_EQ(variables().Value(u"CMOSfailflag"), (ByteVector{7, 0}));
}

TEST_F(BootFlowTest, ARefusedImageIsExplainedAndTheNextOneBoots) {
  AddOption(1);
  AddOption(2);
  images().on_load = [&](const DevicePath& path) {
    return path == disk.FilePath(u"\\1.efi") ? Status::SecurityViolation : Status::Success;
  };
  PowerOn();
  ASSERT_TRUE(RunUntilShown(u"Secure Boot Violation"));
  EXPECT_TRUE(console().Shows(u"Ok"));
  EXPECT_EQ(started, Order{});
  Press(Key::Enter);
  EXPECT_EQ(started, Order{2});
  EXPECT_EQ(images().LoadedCount(), 0u);
}

TEST_F(BootFlowTest, ADeletionLastsOnlyOnceItIsSaved) {
  for (const uint16_t number : {1, 2, 3}) AddOption(number);
  StoreGlobal(u"Driver0005", LoadOption{.path = disk.FilePath(u"\\driver.efi")}.Serialize());
  PowerOn();
  InSetup([] {
    EXPECT_OK(boot::DeleteBootOption(1));
    engine::DiscardChanges();
    EXPECT_OK(boot::DeleteBootOption(2));
    EXPECT_OK(boot::DeleteDriverOption(5));
    EXPECT_OK(engine::SaveAllVariables());
  });
  EXPECT_TRUE(console().Shows(u"SUCCESS"));
  EXPECT_TRUE(console().Shows(u"Boot Option Deleted Successfully"));
  Press(Key::Enter, Key::Enter);
  EXPECT_TRUE(console().Shows(u"Driver Deleted Successfully"));
  Press(Key::Enter);
  Reboot();
  EXPECT_TRUE(variables().Value(u"Driver0005").empty());
  EXPECT_TRUE(variables().Value(u"DriverOrder").empty());
  EXPECT_EQ(StoredOrder(), (Order{1, 3}));
  EXPECT_EQ(Number(u"SetUpdateCountVar"), 1u);
}

TEST_F(BootFlowTest, DisablingAPositionInSetupDeactivatesItsOption) {
  for (const uint16_t number : {1, 2, 3}) AddOption(number);
  PowerOn();
  InSetup([] {
    engine::Control row{.handle = engine::EngineHiiHandle()};
    boot::BuildBootPriorityOptions(row, 1);
    const std::vector<engine::QuestionOption> choices = *row.generated_options;
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(engine::GetText(choices[0].text), u"System 1");
    EXPECT_EQ(engine::GetText(choices[3].text), u"Disabled");
    boot::BuildBootPriorityOptions(row, 1);
    EXPECT_EQ(row.generated_options->front().text, choices[0].text);

    const uint16_t disabled = choices[3].value;
    EXPECT_OK(
        engine::SetVariableValue(engine::variable::kBootOrder, row.offset, AsBytes(disabled)));
    EXPECT_OK(engine::SaveAllVariables());
  });
  EXPECT_EQ(StoredOrder(), (Order{1, 3, 2}));
  Reboot();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{1, 3}));
}

}  // namespace
