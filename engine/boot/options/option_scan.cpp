#include "engine/boot/options/option_scan.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/identity/drive_names.h"
#include "engine/boot/options/key_options.h"
#include "engine/boot/options/order_variables.h"

namespace boot {
namespace {

void AddOption(const OptionKind& kind, const Text& name) {
  const std::optional<uint16_t> number = OptionNumberOf(kind.prefix, name);
  if (!number) return;
  Result<LoadOption> stored =
      LoadOption::Parse(ReadVariableAlloc(GlobalVariable(name.c_str())).value_or({}));
  if (!stored) return;

  BootOption option{*std::move(stored), *number, name};
  if (&kind == &kBootKind) {
    if (const std::optional<Text> size = GetDiskSizeText(option.path)) {
      option.description = TrimTrailingBlanks(option.description) + *size;
    }
  }
  option.base_description = option.description;
  kind.table().Add(std::move(option));
}

}  // namespace

void BuildBootOptionTables() {
  BootOptions().Clear();
  DriverOptions().Clear();
  HotKeys().clear();

  if (StoredBootFlow() == BootFlow::FastBoot) {
    const Order order = StoredOrder(kBootKind);
    if (!order.empty()) AddOption(kBootKind, OptionVariableName(kBootOptionPrefix, order.front()));
    return;
  }
  for (const ListedVariable& variable : ListVariables()) {
    if (variable.guid != efi::kGlobalVariableGuid) continue;
    AddOption(kBootKind, variable.name);
    AddOption(kDriverKind, variable.name);
    AddKeyOption(variable.name);
  }
  WriteBootManagerVariables();
  WriteDriverManagerVariables();
}

}  // namespace boot
