// The ways into and out of the graphical setup.
#include "platform/byte_writer.h"
#include "platform/efi/hand_off.h"
#include "platform/formats/update_capsule.h"
#include "platform/hardware.h"
#include "platform/protocols/pointer_device.h"
#include "platform/variables/board_item_control.h"
#include "platform/variables/tool_requests.h"
#include "setup/entry/graphical_setup.h"
#include "setup/entry/hand_off.h"
#include "tests/host/system/setup_fixture.h"
#include "tools/tool_pages.h"

namespace {

constexpr Guid kWrapper{"8DE62569-29CE-5767-84DE-655C56D8AB67"};

template <typename... Arguments>
Status EFIAPI Refuse(Arguments...) {
  return Status::OutOfResources;
}

// The tools, with the way into the RAID wizard or the update utility only counting its calls.
struct WatchedTools : tools::ToolPages {
  void ResumeRaidWizard() override { ++calls; }
  void OpenUpdateUtility() override { ++calls; }
  int calls = 0;
};

// The graphical setup, counting how often it is run.
struct WatchedSetup : setup::GraphicalSetup {
  Status RunSetupLoop() override {
    ++calls;
    return GraphicalSetup::RunSetupLoop();
  }
  int calls = 0;
};

class SetupEntryTest : public SetupTest {
 protected:
  void HandOff(efi::BootMode mode, std::span<const ByteVector> capsules = {}) {
    ByteWriter list;
    list.Write(efi::HandOffHob{{efi::HobType::HandOff, sizeof(efi::HandOffHob)}, 0, mode});
    for (const ByteVector& capsule : capsules) {
      list.Write(efi::CapsuleHob{{efi::HobType::Capsule, sizeof(efi::CapsuleHob)},
                                 reinterpret_cast<uintptr_t>(capsule.data()),
                                 capsule.size()});
    }
    hobs_ = list.Write(efi::HobHeader{efi::HobType::EndOfList, sizeof(efi::HobHeader)}).Take();
    IgnoreStatus(BootServices().InstallConfigurationTable(&efi::kHobListGuid, hobs_.data()),
                 "the test judges the step by what follows");
  }

  // Starts the machine with the RAID wizard and the update utility only counting their calls.
  void PowerOnWatching() {
    PowerOn([] { ConnectPort<setup::ToolPagesPort>(Singleton<WatchedTools>()); });
    ASSERT_TRUE(RunUntil([] { return Singleton<WatchedTools>().calls != 0; }));
  }

  ByteVector hobs_;
};

TEST_F(SetupEntryTest, TheRaidWizardsRequestOpensSetupOnce) {
  IgnoreStatus(WriteVariable(kWizardRaidFlag, kStoredRuntimeVariable, AsBytes(uint8_t{1})),
               "the test judges the step by what follows");
  PowerOnWatching();
  WaitFor(u"System Language");
  EXPECT_EQ(variables().Value(u"WizardRaidFlag"), ByteVector{0});
}

TEST_F(SetupEntryTest, TheUpdateUtilityOpensOverTheFrameOrInAnUpdateBootAlone) {
  IgnoreStatus(WriteVariable(kEnterYvUpdate, kStoredRuntimeVariable, AsBytes(uint8_t{1})),
               "the test judges the step by what follows");
  for (const efi::BootMode mode : {efi::BootMode::FullConfiguration, efi::BootMode::FlashUpdate}) {
    HandOff(mode);
    PowerOnWatching();
    Settle();
    EXPECT_EQ(std::exchange(Singleton<WatchedTools>().calls, 0), 1);
    EXPECT_EQ(Shows(u"System Language"), mode == efi::BootMode::FullConfiguration);
    Reboot();
  }
}

TEST_F(SetupEntryTest, DamagedCapsulesArePassedOver) {
  const auto capsule = [](const Guid& guid, uint32_t header, uint32_t size, Bytes body = {}) {
    return ByteWriter().Write(efi::CapsuleHeader{guid, header, 0, size}).Append(body).Take();
  };
  const ByteVector good = capsule(UpdateCapsuleHeader::kGuid, 28, 31, ByteVector{1, 2, 3});
  const ByteVector capsules[] = {
      ByteVector(10),
      capsule(kWrapper, 4000, 0, good),
      capsule(kWrapper, 28, 0, Bytes(good).first(20)),
      capsule(UpdateCapsuleHeader::kGuid, 28, 29),
      capsule(kWrapper, 28, 0, good),
  };
  HandOff(efi::BootMode::FlashUpdate, std::span(capsules).first(4));
  EXPECT_TRUE(setup::ReadUpdateCapsuleInfo().empty());
  HandOff(efi::BootMode::FlashUpdate, capsules);
  EXPECT_EQ(ToVector(setup::ReadUpdateCapsuleInfo()), good);
}

TEST_F(SetupEntryTest, WithoutAPointerDeviceTheMachineBootsOn) {
  const efi::Handle handle = LocateHandles<PointerDeviceProtocol>().front();
  IgnoreStatus(UninstallProtocol(handle, *LocateProtocol<PointerDeviceProtocol>()),
               "the test judges the step by what follows");
  PowerOn();
  Press(Key::Delete);
  EXPECT_TRUE(RunUntil([this] { return !booted_.empty(); }));
}

TEST_F(SetupEntryTest, WhenTheFormsCannotBeReadTheMachineBootsOn) {
  PowerOn([this] {
    LocateProtocol<efi::HiiDatabaseProtocol>()->RegisterPackageNotify = Refuse;
    ConnectPort<engine::GraphicalSetupPort>(Singleton<WatchedSetup>());
  });
  Press(Key::Delete);
  EXPECT_TRUE(RunUntil([this] { return !booted_.empty(); }));
  EXPECT_EQ(Singleton<WatchedSetup>().calls, 1);
}

TEST_F(SetupEntryTest, WithNothingToBootSetupStartsAfreshWhenItIsLeft) {
  images().on_load = [](const DevicePath&) { return Status::LoadError; };
  EnterSetup();
  TypeInto(u"Asset Tag", u"gone");
  OpenPage({u"Exit", u"Discard Changes & Exit"});
  Press(Key::Enter);
  WaitFor(u"System Language");
  EXPECT_FALSE(Shows(u"gone"));
  Press(Key::F5);
  EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
}

TEST_F(SetupEntryTest, AChipsetSetUpForAFullResetGetsOne) {
  constexpr uint16_t kResetPort = 0xCF9;
  Hardware::Out8(kResetPort, 0x08);
  EnterSetup();
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(chipset().register_writes.back(),
            (fake::Chipset::RegisterWrite{RegisterSpace::Port, kResetPort, 0x0E}));
}

TEST_F(SetupEntryTest, ASystemBuilderCanHideTheLogo) {
  const auto title_x = [] { return ui::FindTextContaining(u"UEFI BIOS Utility")->bounds.left; };
  EnterSetup();
  const int beside_logo = title_x();
  Reboot();
  IgnoreStatus(DeleteVariable(IdOf<BoardItemControl>()),
               "the test judges the step by what follows");
  IgnoreStatus(WriteVariable(IdOf<BoardItemControl>(), kStoredRuntimeVariable,
                             AsBytes(BoardItemControl{.hide_logo = true})),
               "the test judges the step by what follows");
  EnterSetup();
  EXPECT_LT(title_x(), beside_logo);
}

// A settings record of the wrong size keeps what fits and takes the defaults for the rest; the
// user is told once, and the next save stores it whole.
TEST_F(SetupEntryTest, SettingsOfTheWrongSizeAreRepairedTheUserToldOnceAndSavedWhole) {
  EnterSetup();
  const SetupVariable whole = StoredSettings();
  ASSERT_EQ(whole.sata_enabled, 1);
  const ByteVector longer = ByteWriter().Write(whole).Write(uint64_t{~0ull}).Take();
  for (const Bytes stored :
       {AsBytes(whole).first(offsetof(SetupVariable, sata_enabled)), Bytes(longer)}) {
    SCOPED_TRACE(stored.size());
    IgnoreStatus(WriteVariable(IdOf<SetupVariable>(), kStoredRuntimeVariable, stored),
                 "the test judges the step by what follows");
    Reboot();
    EnterSetup();
    WaitFor(u"Settings Repaired");
    Screenshot("settings_repaired");
    Press(Key::Enter);
    EXPECT_FALSE(Shows(u"Settings Repaired"));
    EXPECT_EQ(EditedSettings().sata_enabled, 1);
    Press(Key::F10, Key::Enter);
    ASSERT_TRUE(RunToReset());
    EXPECT_TRUE(SameBytes(variables().Value(u"Setup"), AsBytes(whole)));
    Reboot();
    EnterSetup();
    Settle();
    EXPECT_FALSE(Shows(u"Settings Repaired"));
  }
}

}  // namespace
