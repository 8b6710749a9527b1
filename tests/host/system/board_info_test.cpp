// What the screens are told of the board, from the reference board and from sources set by hand.
#include "setup/board/board_info.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "board/chipset/registers.h"
#include "board/replace_protocol.h"
#include "engine/core/engine_state.h"
#include "engine/core/variables/current_values.h"
#include "engine/textui/screen/colour_escape.h"
#include "platform/efi/pci_io.h"
#include "platform/hardware.h"
#include "platform/pci_config_window.h"
#include "platform/protocols/board_sensors.h"
#include "platform/protocols/chipset_port.h"
#include "platform/protocols/hdd_security.h"
#include "platform/protocols/platform_register.h"
#include "platform/protocols/voltage_rail.h"
#include "platform/variables/fan_settings.h"
#include "platform/variables/overclock_mode.h"
#include "tests/host/system/setup_fixture.h"

namespace setup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Text kRed = u"\x1B[;42;m";

std::map<Sensor, int32_t>& Readings() { return Singleton<std::map<Sensor, int32_t>>(); }
int32_t EFIAPI ReadSensor(Sensor sensor) { return Readings()[sensor]; }

class BoardInfoTest : public SetupTest {
 protected:
  BoardInfoTest() { EnterSetup(); }

  void TakeOverSensors() {
    IgnoreStatus(board::ReplaceProtocol(sensors_), "the test judges the step by what follows");
  }

  static bool ShowsInRed(TextView text) {
    const std::optional<ui::VisibleText> found = ui::FindText(text);
    if (!found) return false;
    for (int y = found->bounds.top; y < found->bounds.bottom; ++y) {
      for (int x = found->bounds.left; x < found->bounds.right; ++x) {
        if ((fake::Display::Get().Pixel(x, y) & 0xFFFFFF) == 0xFF1010) return true;
      }
    }
    return false;
  }

  static void SetProcessorKind(uint8_t kind) {
    static PlatformRegisterProtocol controller{
        nullptr, [](PlatformRegisterProtocol* self, uint16_t, uint8_t* value) EFIAPI {
          *value = reinterpret_cast<uintptr_t>(self->reserved);
          return Status::Success;
        }};
    controller.reserved = reinterpret_cast<void*>(uintptr_t{kind});
    IgnoreStatus(board::ReplaceProtocol(controller), "the test judges the step by what follows");
  }

  static Text Timing(uint16_t prompt, Readout channel) {
    return GetBoardReadoutText(StringId{prompt}, channel);
  }

  SensorProtocol sensors_{ReadSensor, ReadSensor, ReadSensor};
};

// Two equal modules that hold what the machine's memory map describes, in whole steps of 64 MB
// each; the map leaves out a few holes, and names the windows onto devices apart from memory.
TEST_F(BoardInfoTest, TheMemoryIsTheMachinesInTwoEqualModules) {
  const struct {
    uint32_t machine;
    TextView summary;
    TextView module;
  } machines[] = {
      {256, u"256 MB (DDR4 2400MHz)", u"DIMM_B1: Vellum 128MB 2400MHz"},
      {8192, u"8192 MB (DDR4 2400MHz)", u"DIMM_B1: Vellum 4096MB 2400MHz"},
      {1000, u"1024 MB (DDR4 2400MHz)", u"DIMM_B1: Vellum 512MB 2400MHz"},
  };
  for (const auto& [machine, summary, module] : machines) {
    memory_megabytes = machine;
    Reboot();
    EnterSetup();
    EXPECT_EQ(GetBoardInfoText(BoardText::MemorySummary), summary) << machine;
    EXPECT_EQ(textui::StripEscapes(GetDimmSlotText(2)), module) << machine;
    EXPECT_EQ(ValueOf(u"Total Memory"), summary) << machine;
  }
}

TEST_F(BoardInfoTest, TheReferenceBoardDescribesItselfAndItsReadingsMove) {
  EXPECT_EQ(GetBoardInfoText(BoardText::Board), u"VELLUM KA9-ONE    BIOS Ver. 1000");
  EXPECT_EQ(GetBoardInfoText(BoardText::MemorySummary), u"16384 MB (DDR4 2400MHz)");
  EXPECT_EQ(GetDimmSlotText(1), u"\x1B[;37;mDIMM_A2: \x1B[;45;mN/A");
  EXPECT_EQ(textui::StripEscapes(GetDimmSlotText(2)), u"DIMM_B1: Vellum 8192MB 2400MHz");
  EXPECT_EQ(GetBoardInfoText(BoardText{19}), std::nullopt);
  EXPECT_TRUE(Shows(u"100.0 MHz") && Shows(u"36x") && Shows(u"1.200 V"));

  OpenPage({u"Tuning", u"DRAM Timing Control"});
  Settle();
  Screenshot("memory_timings");
  EXPECT_EQ(Timing(2078, Readout::ChannelB), u"   39");
  EXPECT_TRUE(Shows(u"420"));
  // Each column of readings is named above its first line.
  const gfx::Rect channel_b = ui::FindText(u"Channel B").value().bounds;
  const gfx::Rect reading = ui::FindText(u"420").value().bounds;
  EXPECT_LT(channel_b.top, reading.top);
  EXPECT_GE(reading.left, channel_b.left);
  EXPECT_LE(reading.right, channel_b.right);
  EXPECT_TRUE(Shows(u"Channel A"));

  OpenPage({u"Monitor"});
  Screenshot("monitor_page");
  const Text first = ValueOf(u"CPU Fan");
  EXPECT_TRUE(first.ends_with(u" RPM"));
  EXPECT_TRUE(RunUntil([&] { return ValueOf(u"CPU Fan") != first; }));
}

TEST_F(BoardInfoTest, TheMonitorTabShowsLiveReadingsFromTheFirstFrame) {
  TakeOverSensors();
  Readings()[Sensor::CpuFan] = 1174;
  OpenPage({u"Monitor"});
  EXPECT_EQ(ValueOf(u"CPU Fan"), u"1174 RPM");
  OpenPage({u"Main"});
  Readings()[Sensor::CpuFan] = 660;
  OpenPage({u"Monitor"});
  EXPECT_EQ(ValueOf(u"CPU Fan"), u"660 RPM");
}

TEST_F(BoardInfoTest, TheMonitorPanelAndTheReadoutsFollowTheBoard) {
  TakeOverSensors();
  Readings()[Sensor::CoreVoltage] = 1630;
  WaitFor(u"1.630 V");
  RunFor(Milliseconds(50));
  EXPECT_FALSE(ShowsInRed(u"1.630 V"));
  Readings() = {{Sensor::CoreVoltage, 1631}, {Sensor::CpuTemperature, 850}};
  EXPECT_TRUE(RunUntil([] { return ShowsInRed(u"1.631 V") && ShowsInRed(u"85°C"); }, Seconds(5)));

  OpenPage({u"Tuning"});
  FocusRow(u"CPU Core Voltage");
  static VoltageRailProtocol rail{[](uint64_t* millivolts) EFIAPI {
    *millivolts = 1005;
    return Status::Success;
  }};
  const efi::Handle regulators = LocateHandles(voltage_rail::kCore).front();
  IgnoreStatus(
      BootServices().ReinstallProtocolInterface(
          regulators, &voltage_rail::kCore, HandleProtocol(regulators, voltage_rail::kCore), &rail),
      "the test judges the step by what follows");
  WaitFor(u"1.005V");
  EXPECT_EQ(GetBoardReadoutText(StringId{2026}, Readout::Voltage), u"0.000V");
}

TEST_F(BoardInfoTest, ReadingsTurnRedAtTheirLimits) {
  TakeOverSensors();
  FanSettings& fans = *engine::FindCached<FanSettings>();
  fans.header[0].speed_lower_limit = 2;
  fans.header[1].speed_lower_limit = 0;
  const struct {
    Sensor sensor;
    int32_t reading;
    BoardText item;
    Text shown;
  } kCases[] = {
      {Sensor::CpuTemperature, 849, BoardText::ProcessorTemperature, u"84°C"},
      {Sensor::CpuTemperature, -59, BoardText::ProcessorTemperature, u"-5°C"},
      {Sensor::BoardTemperature, 600, BoardText::BoardTemperature, kRed + u"60°C"},
      {Sensor::Rail12V, 10799, BoardText::Rail12V, kRed + u"10.799 V"},
      {Sensor::Rail12V, 10800, BoardText::Rail12V, u"10.800 V"},
      {Sensor::Rail12V, 13200, BoardText::Rail12V, u"13.200 V"},
      {Sensor::Rail5V, 5501, BoardText::Rail5V, kRed + u"5.501 V"},
      {Sensor::Rail3V3, 3008, BoardText::Rail3V3, u"3.008 V"},
      {Sensor::CpuFan, 0, BoardText::CpuFan, u"\x1B[;37;mN/A"},
      {Sensor::CpuFan, 300, BoardText::CpuFan, kRed + u"300 RPM"},
      {Sensor::CpuFan, 301, BoardText::CpuFan, u"301 RPM"},
      {Sensor::CpuOptionalFan, 300, BoardText::CpuOptionalFan, kRed + u"300 RPM"},
      {Sensor::ChassisFan1, 50, BoardText::ChassisFan1, u"50 RPM"},
      {Sensor::PumpFan, 50, BoardText::PumpFan, u"50 RPM"},
  };
  for (const auto& each : kCases) {
    Readings() = {{each.sensor, each.reading}};
    EXPECT_EQ(GetBoardInfoText(each.item), each.shown) << Narrow(each.shown);
  }
}

TEST_F(BoardInfoTest, RatiosAndLongProcessorNames) {
  const std::pair<uint32_t, TextView> kRatios[] = {
      {0, u"0x"}, {10000, u"10x"}, {12500, u"12.5x"}, {12050, u"12.05x"}, {12005, u"12.005x"}};
  for (const auto& [ratio, shown] : kRatios) {
    LocateProtocol<CpuDataProtocol>()->ratio_thousandths = ratio;
    EXPECT_EQ(GetBoardInfoText(BoardText::Ratio), shown);
  }

  static ProcessorInformation processor;
  static ProcessorNameProtocol names{
      [](const ProcessorNameProtocol*, size_t, const ProcessorInformation** information) EFIAPI {
        *information = &processor;
        return Status::Success;
      }};
  IgnoreStatus(board::ReplaceProtocol(names), "the test judges the step by what follows");
  const auto describe = [](const std::string& name) {
    processor.name = name.c_str();
    return Narrow(*GetBoardInfoText(BoardText::ProcessorName));
  };
  const std::string word(33, 'x');
  EXPECT_EQ(describe("a b " + word), "a b " + word);
  EXPECT_EQ(describe("a b " + word + "x y"), "a b\n" + word + "x y");
  EXPECT_EQ(describe(std::string(200, 'x')), std::string(80, 'x'));
}

TEST_F(BoardInfoTest, AProfileSetsTheModeAndAnotherModeEndsTheProfile) {
  OverclockMode& mode = *engine::FindCached<OverclockMode>();
  SetTuningProfile(TuningProfile::Normal);
  EXPECT_FALSE(engine::TheEngineState().ResetRequested());
  SetTuningProfile(TuningProfile::PowerSaving);
  EXPECT_TRUE(mode.power_saving && !mode.automatic_overclock &&
              engine::TheEngineState().ResetRequested());
  SetTuningProfile(TuningProfile::Optimal);
  EXPECT_TRUE(!mode.power_saving && mode.automatic_overclock);
  SyncOcModeFromSetup();
  EXPECT_EQ(GetTuningProfile(), TuningProfile::Optimal);

  mode.automatic_overclock = false;
  SyncOcModeFromSetup();
  EXPECT_EQ(GetTuningProfile(), TuningProfile::Customized);
}

TEST_F(BoardInfoTest, TimingsComeFromEachKindOfMemoryController) {
  using enum Readout;
  auto& registers = board::ChipsetRegisters();
  // Only the first block has memory.
  registers.Map(RegisterSpace::Memory, kManagementData, 4, [](uint64_t, size_t) {
    return Hardware::ReadMemory<uint32_t>(kManagementIndex) >> 16 == 5 ? 0x10 : 0;
  });
  EXPECT_EQ(Timing(2072, ChannelA) + u"|" + Timing(2072, ChannelB), u"|   16");
  SetProcessorKind(3);
  EXPECT_EQ(Timing(2072, ChannelA) + u"|" + Timing(2072, ChannelB), u"   16|");
  EXPECT_THAT(ListBoardReadouts(StringId{2140}), IsEmpty());

  SetProcessorKind(1);
  EXPECT_THAT(ListBoardReadouts(StringId{2140}), ElementsAre(ChannelA, ChannelB));
  registers.MapStorage(RegisterSpace::Memory, 0xF80C1000, 0x2000);
  EXPECT_EQ(Timing(2140, ChannelA), u"") << "no module";
  Hardware::WriteMemory<uint32_t>(0xF80C2048, 1);
  Hardware::WriteMemory<uint32_t>(0xF80C2094, 1 << 20);
  Hardware::WriteMemory<uint32_t>(0xF80C22A0, 0x0120'0110);
  Hardware::WriteMemory<uint32_t>(0xF80C209C, 49);
  EXPECT_EQ(Timing(2140, ChannelA), u"    2");
  EXPECT_EQ(Timing(2084, ChannelA) + Timing(2084, ChannelB), u"  272  288");
  EXPECT_EQ(Hardware::ReadMemory<uint32_t>(0xF80C110C) & 6, 0u);
  EXPECT_EQ(Timing(2146, ChannelA), u"") << "the access never completes";
  registers.Map(RegisterSpace::Memory, 0xF80C2098, 4, [](uint64_t, size_t) { return 1u << 31; });
  EXPECT_EQ(Timing(2146, ChannelA) + Timing(2142, ChannelA), u" 53.3    0");

  SetProcessorKind(0);
  EXPECT_THAT(ListBoardReadouts(StringId{2072}), IsEmpty());
}

class StoragePortsTest : public BoardInfoTest {
 protected:
  static constexpr efi::PciNode kIntegrated{.Function = 3, .Device = 8};
  static constexpr efi::PciNode kChipsetLink{.Function = 3, .Device = 1};

  struct Disk : efi::DiskInfoProtocol {
    uint32_t channel;
    uint32_t device;
    AtaIdentifyData identify;
    DevicePath path;
  };

  StoragePortsTest() {
    bridge_.ReadConfig = [](efi::PciRootBridgeIoProtocol*, efi::PciWidth, uint64_t, size_t,
                            void* data) EFIAPI {
      *static_cast<uint8_t*>(data) = SubclassCode();
      return Status::Success;
    };
    IgnoreStatus(board::ReplaceProtocol(bridge_), "the test judges the step by what follows");
    IgnoreStatus(InstallProtocol(chipset_), "the test judges the step by what follows");
  }

  AtaIdentifyData& AddDisk(efi::PciNode node, uint32_t channel) {
    return AddDisk(DevicePath().Append(node), channel, 0);
  }

  AtaIdentifyData& AddDisk(const DevicePath& path, uint32_t channel, uint32_t device) {
    Disk& disk = disks_.emplace_back();
    disk.channel = channel;
    disk.device = device;
    disk.path = path;
    std::fill_n(&disk.identify.words[27], 20, 0x2020);
    disk.identify.words[27] = 'H' << 8 | 'D';
    disk.identify.words[61] = 0x100;
    disk.WhichIde = [](efi::DiskInfoProtocol* self, uint32_t* channel, uint32_t* device) EFIAPI {
      *channel = static_cast<Disk*>(self)->channel;
      *device = static_cast<Disk*>(self)->device;
      return Status::Success;
    };
    disk.Identify = [](efi::DiskInfoProtocol* self, void* data, uint32_t* size) EFIAPI {
      if (std::exchange(*size, 600) < 600) return Status::BufferTooSmall;
      CopyBytes(MutableBytesAt(data, *size), AsBytes(static_cast<Disk*>(self)->identify));
      return Status::Success;
    };
    efi::Handle handle = nullptr;
    IgnoreStatus(InstallProtocol(handle, *disk.path.get()),
                 "the test judges the step by what follows");
    IgnoreStatus(InstallProtocol<efi::DiskInfoProtocol>(handle, disk),
                 "the test judges the step by what follows");
    return disk.identify;
  }

  static std::vector<Text> OccupiedPorts() {
    InitBoardInfo();
    std::vector<Text> texts;
    for (size_t port = 0; port < kStoragePortCount; ++port) {
      const Text text = textui::StripEscapes(GetStoragePortText(port));
      if (!text.ends_with(u": N/A")) texts.push_back(text);
    }
    return texts;
  }

  struct Subclass {
    uint8_t value = 6;
  };
  static uint8_t& SubclassCode() { return Singleton<Subclass>().value; }
  efi::PciRootBridgeIoProtocol bridge_{};
  ChipsetPortRecord link_{.link_bridge = 7};
  ChipsetPortProtocol chipset_{.record = &link_};
  std::deque<Disk> disks_;
};

TEST_F(StoragePortsTest, DrivesAreNamedByTheirConnectors) {
  AddDisk(kIntegrated, 0).words[0] = 0x8000;
  AtaIdentifyData& large = AddDisk(kIntegrated, 5);
  large.words[83] = 1 << 10;
  large.words[101] = 0x2000;
  large.words[106] = 0x5000;
  large.words[117] = 2048;
  AddDisk(kChipsetLink, 2);
  AddDisk(kChipsetLink, 8);
  AddDisk(kIntegrated, 8);
  AddDisk(kIntegrated, 9);
  AddDisk({.Function = 0, .Device = 4}, 1);
  EXPECT_THAT(OccupiedPorts(),
              ElementsAre(u"SATA6G_1: HD ATAPI", u"SATA6G_5: HD (8.5GB)", u"M.2: HD (2199.0GB)"));

  link_.link_bridge = 20;
  SubclassCode() = 1;
  AddDisk(kIntegrated, 1);
  EXPECT_THAT(OccupiedPorts(), ElementsAre(u"SATA6G_1: HD ATAPI", u"SATA6G_2: HD (8.5GB)"));
}

// The same connectors as the boot names give: the masters of a function's two channels, then its
// slaves, and the controller's second function behind the link has the next four.
TEST_F(StoragePortsTest, InIdeModeEachDriveHasAConnectorOfItsOwn) {
  SubclassCode() = 1;
  const auto behind_link = [](uint8_t function) {
    return DevicePath().Append(kChipsetLink).Append(efi::PciNode{.Function = function});
  };
  AddDisk(behind_link(1), 1, 0);
  AddDisk(behind_link(1), 1, 1);
  AddDisk(behind_link(5), 1, 0);
  AddDisk(behind_link(5), 1, 1);
  AddDisk(behind_link(5), 2, 0);
  EXPECT_THAT(OccupiedPorts(), ElementsAre(u"SATA6G_2: HD (8.5GB)", u"SATA6G_4: HD (8.5GB)",
                                           u"SATA6G_6: HD (8.5GB)", u"SATA6G_8: HD (8.5GB)"));
}

}  // namespace
}  // namespace setup
