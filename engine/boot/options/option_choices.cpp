#include "engine/boot/options/option_choices.h"

#include "engine/boot/legacy/legacy_selection.h"
#include "engine/boot/options/name_strings.h"
#include "engine/boot/options/option_table.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/model/control.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "platform/formats/legacy_dev_order.h"
#include "platform/singleton.h"
#include "strings/engine.h"

namespace boot {
namespace {

struct ChoiceNames {
  NameStrings boot_options;
  NameStrings driver_options;
  NameStrings legacy_devices;
  NameStrings languages;
  NameStrings disabled;
};

ChoiceNames& Names() { return Singleton<ChoiceNames>(); }

void AddChoice(engine::Control& control, StringId name, uint64_t value) {
  control.generated_options->push_back({name, value});
}

void AddChoice(engine::Control& control, NameStrings& names, size_t slot, TextView name,
               uint64_t value) {
  AddChoice(control, names.IdOf(control.handle, slot, name), value);
}

void AddDisabledChoice(engine::Control& control, const OptionTable& table) {
  AddChoice(control, Names().disabled, 0, engine::GetText(strings::Disabled), table.free_number());
}

using TokenFunction = StringId (*)(efi::HiiHandle package, size_t position);

void BuildPriorityOptions(engine::Control& control, size_t position, OptionTable& table,
                          TokenFunction token) {
  control.offset = position * sizeof(uint16_t);
  control.generated_options.emplace();
  for (size_t i = 0; i < table.size(); ++i) {
    AddChoice(control, token(control.handle, i), table[i].number);
  }
  AddDisabledChoice(control, table);
}

}  // namespace

StringId GetBootOptionToken(efi::HiiHandle package, size_t position) {
  return Names().boot_options.IdOf(package, position, GetBootOptionName(BootOptions()[position]));
}

StringId GetDriverOptionToken(efi::HiiHandle package, size_t position) {
  return Names().driver_options.IdOf(package, position, DriverOptions()[position].description);
}

void BuildBootPriorityOptions(engine::Control& control, size_t position) {
  BuildPriorityOptions(control, position, BootOptions(), GetBootOptionToken);
}

void BuildDriverPriorityOptions(engine::Control& control, size_t position) {
  BuildPriorityOptions(control, position, DriverOptions(), GetDriverOptionToken);
}

void BuildLegacyPriorityOptions(engine::Control& control, size_t position) {
  const BootOption* option = SelectedLegacyOption();
  if (!option) return;
  control.offset = option->group_offset + LegacyGroup::kHeaderSize + position * sizeof(uint16_t);
  control.generated_options.emplace();
  for (const BbsDevice& device : option->devices) {
    AddChoice(control, Names().legacy_devices, device.index, device.name, device.index);
  }
  AddDisabledChoice(control, BootOptions());
}

void BuildDeleteOptions(engine::Control& control) {
  const bool drivers = control.variable == engine::variable::kDeleteDriverOption;
  OptionTable& table = drivers ? DriverOptions() : BootOptions();
  const TokenFunction token = drivers ? GetDriverOptionToken : GetBootOptionToken;
  control.generated_options.reset();
  control.generated_options = engine::GetQuestionOptions(control).options;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!table[i].IsLegacy()) AddChoice(control, token(control.handle, i), table[i].number);
  }
}

void BuildLanguageOptions(engine::Control& control) {
  const std::span<const engine::Language> languages = engine::Languages();
  control.generated_options.emplace();
  for (size_t i = 0; i < languages.size(); ++i) {
    AddChoice(control, Names().languages, i, languages[i].name, i);
  }
}

}  // namespace boot
