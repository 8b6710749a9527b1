#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/boot/board_variables.h"
#include "engine/boot/options/order.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "platform/event.h"
#include "platform/formats/load_option.h"
#include "platform/protocols/boot_policy.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/variables/boot_flow.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/password_record.h"
#include "tests/host/platform/firmware_fixture.h"

// The board and the driver from power-on, with a script in place of the graphical setup.
class BootTest : public FirmwareTest, private engine::GraphicalSetupPort {
 protected:
  using Order = boot::Order;
  using StatusCode = fake::Chipset::StatusCode;

  BootTest();

  // Returns during the wait for a hot key, or at whatever else waits for the user.
  void PowerOn();
  void Reboot();

  // A `Boot####` for a program on the disk, which notes in `started` that it ran and returns.
  LoadOption AddOption(uint16_t number, uint32_t attributes = LoadOption::kActive);
  ByteVector Program(uint16_t mark);
  static void StoreOption(uint16_t number, const LoadOption& option);
  static void StoreOrder(const Order& order);
  static Order StoredOrder();
  static void StoreFlow(BootFlow flow);
  static void StorePasswords(TextView user, TextView administrator,
                             BootLogoMode logo = BootLogoMode::Automatic);
  static void SwitchOn(const board::OptionalStandIns& stand_ins);
  // Another driver's fast path, which asks for EFI\Vendor\Boot\bootmgfw.efi on the fixed disks.
  static const FastPathProtocol& VendorFastPath();

  // Runs `script` in setup, with its pages built, and stays there.
  void InSetup(std::function<void()> script);
  // Has setup show the boot menu, and opens it.
  void OpenBootMenu();

  [[nodiscard]] bool RunUntilSetup();
  [[nodiscard]] bool RunUntilShown(TextView text);
  void Answer(TextView text);

  uint64_t Number(TextView variable) { return LoadUnsigned(variables().Value(variable)); }
  // The boot manager's codes so far.
  std::vector<StatusCode> Codes();
  static BootScreenServicesProtocol& Services();
  // Where the console's cells that `picked` chooses stand on the display, all of them together.
  fake::Display::Area CellsOnPicture(const std::function<bool(fake::TextConsole::Cell)>& picked);

  fake::Drive& disk = AddDrive(fake::Drive::Bus::Sata);
  // Runs at each power-on, before the driver.
  std::function<void()> other_drivers = [] {};
  // Runs inside each program.
  std::function<void(efi::Handle)> in_program = [](efi::Handle) {};
  // Without one, setup never returns.
  std::function<Status()> in_setup;

  Order started;
  int setup_entries = 0;
  std::optional<Status> flow_result;

 private:
  Status RunSetupLoop() override;
};
