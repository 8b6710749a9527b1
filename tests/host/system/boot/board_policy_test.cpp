#include "board/chipset/legacy_region.h"
#include "board/chipset/registers.h"
#include "board/drives/ailing_driver.h"
#include "engine/boot/health/driver_health.h"
#include "engine/boot/identity/connectors.h"
#include "engine/boot/identity/drive_names.h"
#include "engine/boot/identity/platform_identity.h"
#include "engine/boot/policy/security_items.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/saving/save.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_writer.h"
#include "platform/efi/acpi.h"
#include "platform/efi/block_io.h"
#include "platform/efi/pci_io.h"
#include "platform/hardware.h"
#include "platform/pool.h"
#include "platform/protocols/boot_policy.h"
#include "platform/variables/secure_boot_setup.h"
#include "platform/variables/setup_variable.h"
#include "strings/boot.h"
#include "tests/host/system/boot/boot_fixture.h"

namespace {

using BoardPolicyTest = BootTest;
using boot::Order;
using efi::HealthStatus;

TEST_F(BoardPolicyTest, AnAilingControllerIsRepairedFromSetupOrBeforeItBoots) {
  SwitchOn({.ailing_driver = true});
  PowerOn();
  InSetup([] {
    EXPECT_EQ(boot::GetDriverHealthName(0), u"VELLUM RAID Driver     Repair Required");
    EXPECT_FALSE(boot::GetDriverHealthName(1));
    EXPECT_OK(boot::CountDriverHealthControllers(0));
    engine::Control link;
    boot::ProcessDriverHealth(link, 0);
    boot::ProcessDriverHealth(link, 1);
    EXPECT_EQ(boot::GetControllerHealthName(0), u"RAID Array 0     Healthy");
  });
  EXPECT_EQ(Number(u"DriverHealthCount"), 1u);
  EXPECT_EQ(Number(u"DrvHealthCtrlCnt"), 1u);

  StoreOption(1, {.path = board::Ailing().controller_path()});
  Reboot();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(boot::GetDriverHealthName(0), u"VELLUM RAID Driver     Healthy");
  EXPECT_EQ(boot::CheckBootDeviceDriverHealth(disk.VolumePath()), Status::Unsupported);
}

// Reports one state, with a message and a form, for one controller.
struct ScriptedHealth : efi::DriverHealthProtocol {
  static Status EFIAPI Report(DriverHealthProtocol* protocol, efi::Handle controller,
                              efi::Handle child, HealthStatus* status,
                              efi::HealthMessage** messages, efi::HiiHandle* form) {
    const auto& self = *static_cast<ScriptedHealth*>(protocol);
    if (child || controller != self.controller) return Status::Unsupported;
    const efi::HealthMessage list[] = {
        {engine::EngineHiiHandle(), static_cast<uint16_t>(strings::BbsNetwork)}, {}};
    *status = self.status;
    if (messages)
      *messages = reinterpret_cast<efi::HealthMessage*>(CopyToPool(AsBytes(list)).release());
    if (form) *form = self.form;
    return Status::Success;
  }

  efi::Handle controller;
  HealthStatus status;
  efi::HiiHandle form = nullptr;
};

TEST_F(BoardPolicyTest, AControllerCanAskForItsFormAReconnectOrAReboot) {
  ScriptedHealth health{{ScriptedHealth::Report}, disk.disk_handle()};
  IgnoreStatus(InstallProtocol<efi::DriverHealthProtocol>(health),
               "the test judges the step by what follows");
  engine::Control link;
  PowerOn();
  int reconnects = 0;
  handles().on_disconnect = [&](efi::Handle) { ++reconnects; };
  InSetup([&] {
    health.form = engine::Model().FindPageOfFormset(kBoardFormsetGuid)->handle;
    for (const HealthStatus status :
         {HealthStatus::ConfigurationRequired, HealthStatus::ReconnectRequired,
          HealthStatus::ReconnectRequired, HealthStatus::RebootRequired}) {
      health.status = status;
      IgnoreStatus(boot::CountDriverHealthControllers(0),
                   "the test judges the step by what follows");
      boot::ProcessDriverHealth(link, 0);
    }
  });
  EXPECT_TRUE(console().Shows(u"Embedded Network"));
  Press(Key::Enter);
  ASSERT_NE(link.destination, engine::kNoPage);
  EXPECT_EQ(engine::FindPage(link.destination)->handle, health.form);
  EXPECT_TRUE(console().Shows(u"Proceed with Reconnecting the Controller"));
  Press(Key::Escape, Key::Enter);
  EXPECT_EQ(reconnects, 1);
  EXPECT_FALSE(HasReset());
  Press(Key::Enter);
  EXPECT_TRUE(HasReset());
}

struct FakeController : efi::PciIoProtocol {
  static Status EFIAPI Read(PciIoProtocol* self, efi::PciWidth width, uint32_t, size_t,
                            void* data) {
    const uint32_t value =
        width == efi::PciWidth::U32 ? static_cast<FakeController*>(self)->id : 0x0106;
    CopyBytes(MutableBytesAt(data, width == efi::PciWidth::U32 ? 4 : 2), AsBytes(value));
    return Status::Success;
  }
  uint32_t id;
};

struct FakePort : efi::DiskInfoProtocol {
  static Status EFIAPI Tell(DiskInfoProtocol* self, uint32_t* channel, uint32_t* device) {
    *channel = static_cast<FakePort*>(self)->channel;
    *device = static_cast<FakePort*>(self)->device;
    return Status::Success;
  }
  uint32_t channel;
  uint32_t device;
};

// Each processor puts its own controller elsewhere and wires another of its ports to the M.2
// socket.
TEST_F(BoardPolicyTest, PortsMapToTheConnectorsOnTheBoard) {
  using efi::NodeKind;
  using efi::PciNode;
  constexpr uint32_t kModel70h = 0x870F10;
  constexpr uint32_t kModel10h = 0x810F00;
  constexpr uint32_t kModel60h = 0x660F00;
  constexpr PciNode kChipset{1, 0};
  constexpr PciNode kBehindBridge{0, 0x11};
  const struct {
    uint32_t processor;
    std::vector<PciNode> location;
    uint32_t id;
    NodeKind bus;
    uint32_t port;
    std::optional<unsigned> connector;
    bool is_add_in = true;
    uint32_t device = 1;  // In IDE mode, the slave.
  } cases[] = {
      {kModel70h, {kChipset}, 0x43B51022, NodeKind::Sata, 2, 4, false},
      {kModel70h, {kChipset}, 0x43B51022, NodeKind::Sata, 8, {}, false},
      {kModel70h, {kChipset}, 0x43BD1022, NodeKind::Sata, 0, {}, false},
      {kModel70h, {{3, 8}, kBehindBridge}, 0x29228086, NodeKind::Sata, 1, 1},
      {kModel70h, {{3, 8}, kBehindBridge}, 0x29228086, NodeKind::Sata, 5, boot::kM2Connector},
      {kModel70h, {{3, 8}, kBehindBridge}, 0x29228086, NodeKind::Sata, 8, {}},
      {kModel70h, {{2, 8}, kBehindBridge}, 0x79011022, NodeKind::Sata, 1, {}},
      {kModel70h, {kBehindBridge}, 0, NodeKind::Sata, 1, {}},
      {kModel10h, {{2, 8}, {0, 0}}, 0x79011022, NodeKind::Sata, 1, boot::kM2Connector},
      {kModel10h, {{2, 8}, {0, 0}}, 0x79011022, NodeKind::Sata, 5, 5},
      {kModel60h, {kBehindBridge}, 0, NodeKind::Sata, 1, boot::kM2Connector},
      {kModel60h, {kBehindBridge}, 0, NodeKind::Sata, 3, 3},
      {0x820F00, {kBehindBridge}, 0, NodeKind::Sata, 1, {}},
      // In IDE mode the masters of the two channels come first, then the slaves, and a second
      // function has the next four.
      {kModel70h, {{1, 9}}, 0, NodeKind::Atapi, 1, 1, true, 0},
      {kModel70h, {{1, 9}}, 0, NodeKind::Atapi, 0, 2},
      {kModel70h, {{5, 9}}, 0, NodeKind::Atapi, 1, 5, true, 0},
      {kModel70h, {{5, 9}}, 0, NodeKind::Atapi, 1, 7},
      {kModel70h, {{5, 9}}, 0, NodeKind::Atapi, 9, {}},
      {kModel70h, {{1, 9}}, 0, NodeKind::Atapi, 0, {}, true, 2},
      {kModel70h, {{3, 8}, kBehindBridge}, 0, NodeKind::Nvme, 0, {}}};
  PowerOn();
  for (const auto& c : cases) {
    board::ChipsetRegisters().SetCpuid(0x80000001, {c.processor, 2u << 28});
    const FakeController pci{{.ReadConfig = FakeController::Read}, c.id};
    const FakePort port{{.WhichIde = FakePort::Tell}, c.port, c.device};
    DevicePath path;
    for (const PciNode& node : c.location) path.Append(node);
    efi::Handle controller = handles().AddDevice(path);
    efi::Handle drive = handles().AddDevice(DevicePath(path).Append(c.bus, ByteVector(12)));
    IgnoreStatus(InstallProtocol<efi::PciIoProtocol>(controller, pci),
                 "the test judges the step by what follows");
    IgnoreStatus(InstallProtocol<efi::DiskInfoProtocol>(drive, port),
                 "the test judges the step by what follows");
    EXPECT_EQ(boot::GetDrivePortNumber(drive), c.connector) << &c - cases;
    EXPECT_EQ(boot::IsAhciOrNvmeController(path), c.is_add_in) << &c - cases;
    handles().Remove(controller);
    handles().Remove(drive);
  }
}

TEST_F(BoardPolicyTest, KnowsItsProcessorAndMarksAMissingDriveOnce) {
  AddOption(1);
  PowerOn();
  EXPECT_EQ(boot::GetCpuFamilyCode(), boot::CpuFamily::Family17hModel70h);
  EXPECT_EQ(boot::GetCpuTableEntry()->link_function, 3);
  EXPECT_EQ(boot::ReadPlatformStatusNibble()->code, 5);

  disk.Unplug();
  boot::RenameBootDriveOptions();
  boot::RenameBootDriveOptions();
  EXPECT_EQ(boot::FindBootOption(1)->description, u"System 1 (Drive not present)");
}

TEST_F(BoardPolicyTest, ComparesTheKeyDatabasesWithTheirDefaults) {
  constexpr Guid kDatabases{"D719B2CB-3D3A-4596-A3BC-DAD00E67656F"};
  SwitchOn({.default_keys = true});
  PowerOn();
  InSetup([&] {
    const ByteVector keys = variables().Value(u"dbDefault");
    const auto states_with = [&](Bytes db) {
      IgnoreStatus(WriteVariable({u"db", kDatabases}, kStoredRuntimeVariable, db),
                   "the test judges the step by what follows");
      IgnoreStatus(DeleteVariable(IdOf<SecureVarPresent>()),
                   "the test judges the step by what follows");
      engine::Hooks().after_discard.Run();
      return variables().Value(u"SecureVarPresent");
    };
    IgnoreStatus(WriteVariable(GlobalVariable(u"PK"), kStoredRuntimeVariable,
                               variables().Value(u"PKDefault")),
                 "the test judges the step by what follows");
    IgnoreStatus(WriteVariable({u"dbx", kDatabases}, kStoredRuntimeVariable, keys),
                 "the test judges the step by what follows");
    EXPECT_EQ(states_with(keys), (ByteVector{1, 0, 0, 2, 0, 4}));
    EXPECT_EQ(engine::FindCached<SecureVarPresent>()->db, KeyDatabaseState::Default);
    EXPECT_EQ(states_with(ByteWriter().Append(keys).Append(keys).bytes())[3], 3);
    EXPECT_EQ(states_with(Bytes(keys).first(60))[3], 1);
    ByteVector with_header = keys;
    with_header[20] = 1;
    EXPECT_EQ(states_with(with_header), ByteVector{});

    SetupVariable& setup = *engine::FindCached<SetupVariable>();
    setup.tpm = {};
    boot::PublishTpmPcrItems();
    EXPECT_EQ(ToVector(setup.tpm.pcr_bank_active), (ByteVector{0, 2, 0, 0, 0}));
    EXPECT_EQ(ToVector(setup.tpm.pcr_bank_supported), (ByteVector{1, 2, 0, 0, 0}));
    EXPECT_EQ(std::pair(setup.tpm.support, setup.tpm.absent), (std::pair<uint8_t, uint8_t>(1, 0)));
  });
}

TEST_F(BoardPolicyTest, TheBootModeFollowsSecureBootAtTheSave) {
  AddOption(1);
  for (const bool secure_boot : {true, false}) {
    Reboot();
    InSetup([&] {
      engine::FindCached<SecureBootSetup>()->enabled = secure_boot;
      EXPECT_OK(engine::SaveAllVariables());
    });
    const ByteVector setup = variables().Value(u"Setup");
    EXPECT_EQ(setup[440], secure_boot ? 2 : 1);
    EXPECT_EQ(ToVector(Bytes(setup).subspan(445, 5)), (ByteVector{0, 5, 5, 2, 5}));
    EXPECT_EQ(variables().Value(u"DefaultBootOrder").empty(), !secure_boot);
  }
}

TEST_F(BoardPolicyTest, TheAcpiPointerIsInTheLegacyRegionOnlyForUefiBoots) {
  char rsdp[20] = "RSD PTR ";
  IgnoreStatus(BootServices().InstallConfigurationTable(&efi::kAcpi10TableGuid, rsdp),
               "the test judges the step by what follows");
  AddOption(1);
  PowerOn();
  ASSERT_TRUE(RunUntilSetup());
  const auto byte_at = [](size_t offset) {
    return Hardware::ReadMemory<uint8_t>(board::LegacyRegion::kAddress + offset);
  };
  EXPECT_EQ(byte_at(0), 'R');
  EXPECT_EQ(byte_at(32), 'I');
  engine::Hooks().before_legacy_boot.Run();
  EXPECT_EQ(byte_at(0), 0);
  EXPECT_EQ(byte_at(32), 'I');
  EXPECT_EQ(Hardware::ReadMsr(0x26E), 0u) << "locked again";
}

TEST_F(BoardPolicyTest, TheFastPathStartsItsLoaderFromFixedDisksOnly) {
  IgnoreStatus(InstallProtocol(VendorFastPath()), "the test judges the step by what follows");
  AddOption(1);
  disk.AddFile(u"EFI\\Vendor\\Boot\\bootmgfw.efi", Program(10));
  AddDrive(fake::Drive::Bus::Usb).AddFile(u"EFI\\Vendor\\Boot\\bootmgfw.efi", Program(20));
  PowerOn();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{10, 1}));
}

struct Heard {
  std::string events;
};

Heard& HeardEvents() { return Singleton<Heard>(); }
void EFIAPI HearStart() { HeardEvents().events += "start "; }
void EFIAPI HearReturn() { HeardEvents().events += "return"; }
void EFIAPI HearPoll(KeyPollProtocol*, size_t) { HeardEvents().events = "poll "; }

TEST_F(BoardPolicyTest, OtherDriversHearOfKeyPollsAndOfEachImage) {
  const StartNoticeProtocol notice{HearStart, HearReturn};
  const KeyPollProtocol poll{nullptr, HearPoll};
  IgnoreStatus(InstallProtocol(notice), "the test judges the step by what follows");
  IgnoreStatus(InstallProtocol(poll), "the test judges the step by what follows");
  AddOption(1);
  in_program = [](efi::Handle) { HeardEvents().events += "run "; };
  PowerOn();
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(HeardEvents().events, "poll start run return");
}

TEST_F(BoardPolicyTest, APendingResetHappensOnceTheLogoIsUp) {
  PendingResetProtocol request{.pending = 1};
  IgnoreStatus(InstallProtocol(request), "the test judges the step by what follows");
  PowerOn();
  EXPECT_TRUE(HasReset());
  EXPECT_EQ(request.pending, 0);
}

}  // namespace
