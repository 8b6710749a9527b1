// Whatever an operating system can write into the boot variables. The input is a series of
// {u8 variable, u8 size, value}.

#include <cstdlib>

#include "board/boot/board_variables.h"
#include "board/boot/legacy_bios.h"
#include "engine/boot/identity/device_path_text.h"
#include "engine/boot/identity/drive_names.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/options/option_scan.h"
#include "engine/boot/options/order_variables.h"
#include "engine/boot/policy/signature_list.h"
#include "platform/byte_reader.h"
#include "tests/host/fake/machine.h"

namespace {

// A record's first byte modulo 9 is the index into this table, so 5 and 14 both choose the boot
// order. The seed writer numbers its values by the same positions: a new entry belongs at the end,
// or the seeds land in other variables.
constexpr VariableId kVariables[] = {
    GlobalVariable(u"Boot0000"),    GlobalVariable(u"Boot0001"),  GlobalVariable(u"bootffff"),
    GlobalVariable(u"Driver0000"),  GlobalVariable(u"Key0000"),   boot_variable::kBootOrder,
    boot_variable::kLegacyDevOrder, boot_variable::kDisabledDevs, boot_variable::kDriverOrder};

void StoreVariables(Bytes input) {
  for (ByteReader reader(input); !reader.AtEnd();) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified and the variable byte must come before the size.
    const VariableId& id = kVariables[reader.U8() % std::size(kVariables)];
    IgnoreStatus(WriteVariable(id, kStoredRuntimeVariable, reader.Take(reader.U8())),
                 "any outcome is fine, as long as nothing breaks");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes input(data, size);
  for (const boot::SignatureList& list : boot::ValidateSignatureList(input).value_or({})) {
    list.FirstSignature();
  }

  // The drive and the legacy module are in place before the input's variables are stored, and the
  // option tables are built only after that, so that they can take in what was written.
  fake::Machine machine;
  machine.AddDrive(fake::Drive::Bus::Sata);
  IgnoreStatus(WriteVariable(IdOf<board::OptionalStandIns>(), kStoredBootVariable,
                             AsBytes(board::OptionalStandIns{.legacy_bios = true})),
               "any outcome is fine, as long as nothing breaks");
  board::CompatibilityModule().Install();
  StoreVariables(input);

  boot::BuildBootOptionTables();
  boot::RenameBootDriveOptions();
  boot::MatchDefaultLegacyDevOrder(input);
  const boot::Order order = boot::StoredOrder(boot::kBootKind);
  // A longer order would have to repeat a number or name an option that does not exist. The loop
  // below uses what FindBootOption returns without a check, so it counts on the stored order
  // naming existing options only.
  if (order.size() > boot::BootOptions().size()) abort();
  for (const uint16_t number : order) {
    boot::DevicePathToText(boot::FindBootOption(number)->path);
    boot::GetDeviceNameFromPath(boot::FindBootOption(number)->path, false);
    IgnoreStatus(boot::LaunchBootOption(number, order),
                 "any outcome is fine, as long as nothing breaks");
  }
  for (size_t entry = 0; entry < boot::CountBootEntries(); ++entry) {
    IgnoreStatus(boot::BootListEntry(entry, boot::ListOrder::Table),
                 "any outcome is fine, as long as nothing breaks");
  }
  return 0;
}
