/*
 * Starts the setup driver through its entry point on the simulated board and judges it by what it
 * leaves in the firmware: protocols, handles, strings and variables. The first tests look at a
 * start that succeeds, the next ones break a start and compare counts from before and after. The
 * last one follows a boot option through a whole cycle, from stored variables into setup, through
 * an edit and a save, and back in after a power cycle. Boot variables have to be written before
 * setup is entered, because the values being edited are built at that point.
 */
#include "driver/driver_entry.h"

#include "build_settings.h"
#include "engine/boot/options/option_scan.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/saving/save.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/format.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/protocols/engine_status.h"
#include "platform/protocols/screen_size.h"
#include "platform/protocols/setup_services.h"
#include "platform/protocols/setup_signals.h"
#include "platform/services.h"
#include "platform/variables/boot_variables.h"
#include "tests/host/board/board_fixture.h"

namespace {

using Order = std::vector<uint16_t>;

class DriverEntryTest : public BoardTest {
 protected:
  static Status StartDriver() { return driver::DriverEntry(ImageHandle(), &SystemTable()); }

  static void EnterSetup() {
    // A failed assertion leaves only this helper, so a test that calls it still runs on.
    ASSERT_OK(StartDriver());
    boot::BuildBootOptionTables();
    ASSERT_OK(engine::PrepareSetupData());
  }

  // Takes the place of the firmware's RegisterProtocolNotify, so its signature and calling
  // convention have to match that entry of the table. It writes to neither output.
  static Status EFIAPI RefuseNotification(const Guid*, efi::Event, void**) {
    return Status::OutOfResources;
  }

  void ExpectNothingLeftAfter(Status failure) {
    // Both counts are taken before the start, because the board has handles and strings of its
    // own. Equal counts afterwards mean that what the failed start added was taken out again.
    const size_t handles = AllHandles().size();
    const size_t strings = hii().StringCount();
    EXPECT_EQ(StartDriver(), failure);
    EXPECT_EQ(AllHandles().size(), handles);
    EXPECT_EQ(hii().StringCount(), strings);
  }
};

TEST_F(DriverEntryTest, PublishesItsProtocolsAndReportsTheSetupKey) {
  // A browser that is there before the driver starts. One browser handle must remain afterwards,
  // and it carries the driver's other protocols, so the stock one has been replaced and not
  // joined.
  const efi::FormBrowser2Protocol stock_browser{};
  ASSERT_OK(InstallProtocol(stock_browser));
  ASSERT_OK(StartDriver());

  const std::vector<efi::Handle> browsers = LocateHandles<efi::FormBrowser2Protocol>();
  ASSERT_EQ(browsers.size(), 1u);
  EXPECT_TRUE(HandleProtocol<BootScreenServicesProtocol>(browsers[0]));
  EXPECT_TRUE(HandleProtocol<ScreenSizeProtocol>(browsers[0]));
  EXPECT_FALSE(LocateProtocol<SetupServicesProtocol>());

  const auto* status = LocateProtocol<EngineStatusProtocol>();
  ASSERT_TRUE(status);
  EXPECT_OK(status->CloseEngineKeyEvent());
  // The second call repeats the first on purpose: closing an event that is already closed must
  // succeed as well.
  EXPECT_OK(status->CloseEngineKeyEvent());
  uint8_t setup_requested = 1;
  // Begins as 1, so the 0 expected at the end must have been written by the call.
  uint32_t flow = 1;
  EXPECT_EQ(status->GetEngineStatus(&setup_requested, &flow), Status::NotReady);
  Press(Key::Delete);
  EXPECT_OK(status->GetEngineStatus(&setup_requested, &flow));
  EXPECT_EQ(std::pair(setup_requested, flow), std::pair(uint8_t{1}, 0u));
}

TEST_F(DriverEntryTest, AnotherEntryKeepsTheFirstSystemTable) {
  efi::SystemTable* const first = &SystemTable();
  ASSERT_OK(StartDriver());
  // The same table at another address. The result of this second entry does not matter, only that
  // the global pointer still leads to the first.
  efi::SystemTable other = *first;
  IgnoreStatus(driver::SetupEngineEntry(ImageHandle(), &other),
               "the test judges the step by what follows");
  EXPECT_EQ(&SystemTable(), first);
}

TEST_F(DriverEntryTest, LeavesNothingBehindWithoutItsSetupData) {
  flash().RemoveFile(build_settings::kDriverFile);
  ExpectNothingLeftAfter(Status::NotFound);
}

TEST_F(DriverEntryTest, LeavesNothingBehindWhenItsLastStepFails) {
  // Swaps the service in the table itself, so the start gets through its earlier steps and has to
  // undo them.
  BootServices().RegisterProtocolNotify = RefuseNotification;
  ExpectNothingLeftAfter(Status::OutOfResources);
}

TEST_F(DriverEntryTest, AnOptionDisabledInSetupIsStoredLastAndInactive) {
  // Takes the place of an option's number in the edited order. The number is then gone from the
  // list, so the save has to find out which option was disabled by comparing with the stored
  // order.
  constexpr uint16_t kDisabled = 0xFFFF;
  const DevicePath path = DevicePath().AppendFile(u"\\loader.efi");
  const Order order{1, 3, 2};
  for (const uint16_t number : order) {
    ByteWriter option;
    // A load option's layout: attributes (1 is active), the length of the path in bytes, the
    // description with its NUL, then the path.
    option.U32(1).U16(path.bytes().size()).TerminatedText(u"Disk").Append(path.bytes());
    IgnoreStatus(WriteVariable(GlobalVariable(FormatWideString(u"Boot%04X", number).c_str()),
                               kStoredRuntimeVariable, option.bytes()),
                 "the test judges the step by what follows");
  }
  IgnoreStatus(
      WriteVariable(boot_variable::kBootOrder, kStoredRuntimeVariable, ElementBytes(order)),
      "the test judges the step by what follows");
  EnterSetup();

  int changes = 0;
  Event listener = *Event::OnProtocol(setup_signal::kBootOrderChanged, [&] { ++changes; });
  // The offset counts bytes, so 2 is the second entry: {1, 3, 2} becomes {1, 0xFFFF, 2}. The save
  // moves the gap to the end and puts the number back, which gives {1, 2, 3}.
  ASSERT_OK(engine::SetVariableValue(engine::variable::kBootOrder, 2, AsBytes(kDisabled)));
  ASSERT_OK(engine::SaveAllVariables());
  EXPECT_EQ(ReadArray<uint16_t>(variables().Value(u"BootOrder")), Order({1, 2, 3}));
  // The lowest byte of the attributes went from 1 to 0, so the active bit is cleared while the
  // option itself stays.
  EXPECT_EQ(variables().Value(u"Boot0003").at(0), 0);
  EXPECT_EQ(changes, 1);

  listener.Close();
  PowerCycle();
  StartBoard();
  EnterSetup();
  // After the restart the inactive option 3 is turned back into the mark, now in the last place.
  EXPECT_EQ(ReadArray<uint16_t>(engine::CurrentValues().Get(engine::variable::kBootOrder)),
            Order({1, 2, kDisabled}));
}

}  // namespace
