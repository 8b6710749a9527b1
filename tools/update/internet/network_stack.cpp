#include "tools/update/internet/network_stack.h"

#include "platform/services.h"
#include "platform/variables/network_stack.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/tool_requests.h"
#include "setup/popups/message_box.h"
#include "strings/files.h"
#include "strings/internet.h"

namespace tools {
namespace {

// A variable together with the attributes to write it back with.
template <typename Layout>
struct Stored {
  Status Read() { return ReadVariableInto(IdOf<Layout>(), AsMutableBytes(value), &attributes); }
  Status Write() const { return WriteVariable(IdOf<Layout>(), attributes, AsBytes(value)); }

  Layout value{};
  uint32_t attributes = 0;
};

// In compatibility mode a network card's legacy ROM would run in place of its UEFI driver.
bool RunsUefiNetworkDrivers(const SetupVariable& setup) {
  return setup.network_rom == OptionRomPolicy::Uefi || setup.boot_mode != BootMode::Compatibility;
}

bool ReportFailure() {
  setup::ShowError(strings::NetworkNotEnabled);
  return false;
}

}  // namespace

bool EnableNetworkStack() {
  Stored<NetworkStackSettings> stack;
  Stored<SetupVariable> settings;
  if (IsError(stack.Read()) || IsError(settings.Read())) return ReportFailure();
  if (stack.value.enabled == 1 && RunsUefiNetworkDrivers(settings.value)) return true;

  if (!setup::ShowMessageBoxIds(strings::UpdateMethodTitle, strings::EnableNetworkQuestion,
                                MessageBoxButtons::OkCancel)) {
    return false;
  }
  stack.value.enabled = 1;
  settings.value.network_rom = OptionRomPolicy::Uefi;
  if (IsError(stack.Write()) || IsError(settings.Write()) ||
      IsError(WriteVariable(kEnterYvUpdate, kStoredBootVariable, AsBytes(uint8_t{1})))) {
    return ReportFailure();
  }
  ResetSystem(efi::ResetType::Cold);
}

}  // namespace tools
