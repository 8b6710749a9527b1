#include "tests/host/system/boot/boot_fixture.h"

#include <algorithm>

#include "board/board.h"
#include "driver/driver_entry.h"
#include "engine/boot/boot_state.h"
#include "engine/boot/flow/boot_menu.h"
#include "engine/boot/flow/setup_entry.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/hooks/hooks.h"
#include "platform/byte_reader.h"
#include "platform/format.h"

namespace {

constexpr uint32_t kBootCodeClass = 0x03051;

[[noreturn]] void StayForEver() {
  for (;;) Stall(Seconds(1));
}

}  // namespace

BootTest::BootTest() { flash().AddBuiltSections(); }

void BootTest::PowerOn() {
  Start([this] {
    board::InstallStandIns();
    other_drivers();
    ASSERT_OK(driver::DriverEntry(ImageHandle(), &SystemTable()));
    ConnectPort<engine::GraphicalSetupPort>(*this);
    board::RunPost();
    flow_result = board::RunBootManager();
  });
  RunFor(Milliseconds(100));
}

void BootTest::Reboot() {
  PowerCycle();
  started.clear();
  setup_entries = 0;
  in_setup = nullptr;
  flow_result.reset();
  PowerOn();
}

Status BootTest::RunSetupLoop() {
  ++setup_entries;
  if (!in_setup) StayForEver();
  return in_setup();
}

ByteVector BootTest::Program(uint16_t mark) {
  return images().MakeExecutable([this, mark](efi::Handle image) {
    started.push_back(mark);
    in_program(image);
    return Status::Success;
  });
}

LoadOption BootTest::AddOption(uint16_t number, uint32_t attributes) {
  const Text file = FormatWideString(u"\\%d.efi", number);
  disk.AddFile(file, Program(number));
  const LoadOption option{attributes, FormatWideString(u"System %d", number),
                          DevicePath().Append(disk.partition()).AppendFile(file)};
  StoreOption(number, option);
  return option;
}

namespace {

void EFIAPI IgnoreMenu() {}
bool EFIAPI AllowFastPath() { return true; }
void EFIAPI NameVendorLoader(FastPathProtocol::Target* target) { *target = {1, u"Vendor"}; }

}  // namespace

const FastPathProtocol& BootTest::VendorFastPath() {
  static constexpr FastPathProtocol kFastPath{nullptr, IgnoreMenu, AllowFastPath, NameVendorLoader};
  return kFastPath;
}

void BootTest::StoreOption(uint16_t number, const LoadOption& option) {
  IgnoreStatus(WriteVariable(GlobalVariable(OptionVariableName(kBootOptionPrefix, number).c_str()),
                             kStoredRuntimeVariable, option.Serialize()),
               "the test judges the step by what follows");
}

void BootTest::StoreOrder(const Order& order) {
  IgnoreStatus(
      WriteVariable(boot_variable::kBootOrder, kStoredRuntimeVariable, ElementBytes(order)),
      "the test judges the step by what follows");
}

BootTest::Order BootTest::StoredOrder() {
  return ReadArray<uint16_t>(ReadVariableAlloc(boot_variable::kBootOrder).value_or({}));
}

void BootTest::StoreFlow(BootFlow flow) {
  IgnoreStatus(boot::StoreBootFlow(flow), "the test judges the step by what follows");
}

void BootTest::StorePasswords(TextView user, TextView administrator, BootLogoMode logo) {
  PasswordRecord record{.logo_mode = logo};
  CopyBytes(record.user_password, boot::EncodePasswordCopy(user, PasswordRecord::kFieldSize));
  CopyBytes(record.administrator_password,
            boot::EncodePasswordCopy(administrator, PasswordRecord::kFieldSize));
  IgnoreStatus(WriteVariable(IdOf<PasswordRecord>(), kStoredBootVariable, AsBytes(record)),
               "the test judges the step by what follows");
}

void BootTest::SwitchOn(const board::OptionalStandIns& stand_ins) {
  IgnoreStatus(
      WriteVariable(IdOf<board::OptionalStandIns>(), kStoredBootVariable, AsBytes(stand_ins)),
      "the test judges the step by what follows");
}

void BootTest::InSetup(std::function<void()> script) {
  in_setup = [script]() -> Status {
    boot::SignalReadyToBoot();
    EXPECT_OK(engine::PrepareSetupData());
    engine::Hooks().graphical_setup_entered.Run();
    script();
    StayForEver();
  };
  Press(Key::Delete);
  ASSERT_TRUE(RunUntilSetup());
  RunFor(Milliseconds(100));
}

void BootTest::OpenBootMenu() {
  in_setup = []() -> Status {
    EXPECT_EQ(engine::TheEngineState().boot_phase(), engine::BootPhase::BootMenu);
    boot::TheBootState().WithdrawSetupRequest();
    EXPECT_OK(boot::InitBbsPopup());
    engine::Hooks().boot_device_popup.Run();
    engine::Hooks().boot_popup_choice.Run();
    StayForEver();
  };
  Press(Key::F8);
  ASSERT_TRUE(RunUntilShown(u"Please select boot device:")) << console().Dump();
}

bool BootTest::RunUntilSetup() {
  return RunUntil([this] { return setup_entries > 0; }, Seconds(10));
}

bool BootTest::RunUntilShown(TextView text) {
  return RunUntil([&] { return console().Shows(text); }, Seconds(10));
}

void BootTest::Answer(TextView text) {
  Type(text);
  Press(Key::Enter);
}

std::vector<BootTest::StatusCode> BootTest::Codes() {
  std::vector<StatusCode> codes = chipset().status_codes;
  std::erase_if(codes, [](const StatusCode& code) { return code.value >> 12 != kBootCodeClass; });
  return codes;
}

BootScreenServicesProtocol& BootTest::Services() {
  return *LocateProtocol<BootScreenServicesProtocol>();
}

fake::Display::Area BootTest::CellsOnPicture(
    const std::function<bool(fake::TextConsole::Cell)>& picked) {
  size_t left = SIZE_MAX, top = SIZE_MAX, right = 0, bottom = 0;
  for (size_t row = 0; row < console().rows(); ++row) {
    for (size_t column = 0; column < console().columns(); ++column) {
      if (!picked(console().At(column, row))) continue;
      left = std::min(left, column), right = std::max(right, column + 1);
      top = std::min(top, row), bottom = std::max(bottom, row + 1);
    }
  }
  EXPECT_LT(left, right) << console().Dump();
  if (left >= right) return {};
  return console().PixelsOf(left, top, right - left, bottom - top);
}
