#include "setup/model/row_control.h"

#include "engine/boot/health/driver_health.h"
#include "engine/boot/options/boot_list.h"
#include "engine/boot/options/option_choices.h"
#include "engine/boot/options/option_table.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"
#include "platform/format.h"
#include "setup/model/value_editor.h"
#include "strings/setup.h"

namespace setup {
namespace {

using engine::Control;
using engine::ControlKind;
using engine::SpecialKind;
using engine::SpecialTest;
namespace variable = engine::variable;

// What a driver is told before its control is repeated, so that it can count its entries.
constexpr uint64_t kAboutToRepeat = 0xFFFE;

// ---- Prompts that are made at run time

// The variable in which drivers list their prompts: a count, padding, then these.
struct [[gnu::packed]] DriverPrompt {
  static constexpr size_t kFirstOffset = 4;

  efi::HiiHandle handle;
  StringId prompt;
  StringId help;
};
static_assert(sizeof(DriverPrompt) == 12);

void AdoptDriverPrompt(Control& control, size_t entry) {
  const ByteVector list = engine::ReadVariableByIndex(variable::kDriverPrompts);
  const auto found =
      ReadAt<DriverPrompt>(list, DriverPrompt::kFirstOffset + entry * sizeof(DriverPrompt));
  if (!found || entry >= ReadAt<uint16_t>(list).value_or(0)) return;
  control.handle = found->handle;
  control.prompt = found->prompt;
  control.help = found->help;
}

StringId LegacyGroupTitle(const boot::BootOption& option) {
  switch (option.legacy_type()) {
    case BbsDeviceType::Floppy:
      return strings::FloppyPriorities;
    case BbsDeviceType::HardDisk:
      return option.description == u"USB" ? strings::UsbPriorities : strings::HardDrivePriorities;
    case BbsDeviceType::Optical:
      return strings::OpticalPriorities;
    case BbsDeviceType::Pcmcia:
      return strings::PcmciaPriorities;
    case BbsDeviceType::Usb:
      return strings::UsbPriorities;
    case BbsDeviceType::Network:
      return strings::NetworkPriorities;
    case BbsDeviceType::Bev:
      return strings::BevPriorities;
    default:
      return strings::UnknownPriorities;
  }
}

std::optional<Text> LegacyGroupPrompt(size_t group) {
  for (const boot::BootOption& option : boot::BootOptions()) {
    if (!option.IsLegacy() || option.IsHidden()) continue;
    if (group-- == 0) return engine::GetText(LegacyGroupTitle(option));
  }
  return std::nullopt;
}

std::optional<Text> DrivePrompt(size_t drive) {
  const StringId label = boot::SaveHddSecurityState(drive);
  boot::SelectHddSecurityDrive(drive);
  if (label == StringId::None) return std::nullopt;
  return engine::GetText(label);
}

// Makes the reference lead to a driver's formset, which so becomes a sub-page of its page.
void AdoptDynamicPage(Control& control, size_t entry) {
  engine::Views().HostDriverPagesUnder(control.page);
  engine::Page* page = engine::Model().FindDynamicPage(entry);
  control.destination = page ? page->index : engine::kNoPage;
  if (!page) return;
  page->parent = control.page;
  control.handle = page->handle;
  control.prompt = page->title;
  control.help = engine::GetFormsetHelp(page->handle);
}

void FormatControlValueText(RowControl& row, SpecialKind kind, size_t entry) {
  switch (kind) {
    case SpecialKind::BootEntry:
      row.boot_entry = entry;
      return;
    case SpecialKind::DriverCallback:
      return AdoptDriverPrompt(row.control, entry);
    case SpecialKind::LegacyGroup:
      row.prompt = LegacyGroupPrompt(entry);
      return;
    case SpecialKind::DriveSecurity:
      row.prompt = DrivePrompt(entry);
      return;
    case SpecialKind::DynamicPage:
      return AdoptDynamicPage(row.control, entry);
    case SpecialKind::HealthDriver:
      row.prompt = boot::GetDriverHealthName(entry);
      return;
    case SpecialKind::HealthController:
      row.prompt = boot::GetControllerHealthName(entry);
      return;
    default:
      return;
  }
}

// ---- Repeated controls

// The prompt is a driver's text, not a format: only its first %d means anything.
Text InsertOrdinal(Text prompt, size_t ordinal) {
  constexpr TextView kField = u"%d";
  const size_t at = prompt.find(kField);
  if (at != Text::npos) prompt.replace(at, kField.size(), FormatWideString(kField, ordinal));
  return prompt;
}

void MakePositionChoice(RowControl& row, SpecialKind kind, size_t position) {
  Control& control = row.control;
  row.prompt = InsertOrdinal(row.PromptText(), position + 1);
  control.offset = static_cast<uint16_t>(position * sizeof(uint16_t));
  if (kind == SpecialKind::BootEntry && control.variable == variable::kBootOrder) {
    boot::BuildBootPriorityOptions(control, position);
  } else if (kind == SpecialKind::DriverEntry && control.variable == variable::kDriverOrder) {
    boot::BuildDriverPriorityOptions(control, position);
  } else if (kind == SpecialKind::LegacyGroup) {
    boot::BuildLegacyPriorityOptions(control, position);
  } else if (kind == SpecialKind::Language) {
    boot::BuildLanguageOptions(control);
  }
}

size_t CountCopies(engine::VariableIndex counter) {
  const engine::VariableRecord* record = engine::FindVariable(counter);
  if (record && record->name == u"PlatformLangCodes") return 1;
  if (counter == variable::kDriverPrompts) engine::ReloadCachedVariable(counter);
  return ReadAt<uint16_t>(engine::CurrentValues().Get(counter)).value_or(0);
}

bool IsHiddenOption(boot::OptionTable& table, size_t position) {
  return position < table.size() && table[position].IsHidden();
}

bool IsBootEntryUnavailable(size_t entry) {
  const std::vector<boot::BootEntry> list = boot::ExpandBootList(boot::ListOrder::BootOrder);
  return entry >= list.size() || list[entry].option->IsHidden() ||
         list[entry].IsDisabled(boot::DisabledTest::ActiveFlag);
}

bool IsLeftOut(const Control& control, engine::VariableIndex counter, size_t entry) {
  if (counter == variable::kDriverManager) return IsHiddenOption(boot::DriverOptions(), entry);
  if (counter != variable::kBootManager && counter != variable::kBootNowCount) return false;
  if (control.kind == ControlKind::OneOf) return IsHiddenOption(boot::BootOptions(), entry);
  return IsBootEntryUnavailable(entry);
}

void AddControlItems(const Control& control, const SpecialTest& test,
                     std::vector<RowControl>& rows) {
  if (test.special->calls_back_before_repeat) {
    engine::KeepDriverValueIfRefused(
        engine::CallDriverCallbackForQuestion(control.handle, control.question_id, kAboutToRepeat));
  }
  const size_t count = CountCopies(test.variable);
  // These rows follow the boot order, so they hide themselves.
  const bool boots =
      control.kind == ControlKind::Reference && test.special->kind == SpecialKind::BootEntry;
  size_t position = 0;
  for (size_t entry = 0; entry < count; ++entry) {
    if (!boots && IsLeftOut(control, test.variable, entry)) continue;
    RowControl row{control};
    const bool is_choice = control.kind == ControlKind::OneOf;
    row.control.repeat_entry = static_cast<uint16_t>(is_choice ? position : entry);
    if (is_choice) MakePositionChoice(row, test.special->kind, position++);
    if (control.kind == ControlKind::Reference) {
      FormatControlValueText(row, test.special->kind, entry);
    }
    // The count of formsets includes those that are not for browsing.
    if (test.special->kind == SpecialKind::DynamicPage &&
        row.control.destination == engine::kNoPage) {
      continue;
    }
    rows.push_back(std::move(row));
  }
}

}  // namespace

bool HasRow(ControlKind kind) {
  return kind != ControlKind::None && kind != ControlKind::InconsistentIf &&
         kind != ControlKind::NoSubmitIf && kind != ControlKind::Rule &&
         kind != ControlKind::MenuStrip;
}

bool IsStatement(ControlKind kind) {
  return kind == ControlKind::Text || kind == ControlKind::Subtitle || kind == ControlKind::Label;
}

Text RowControl::PromptText() const {
  if (boot_entry) {
    return boot::GetBootListEntryName(*boot_entry, boot::ListOrder::BootOrder).value_or(u"");
  }
  return prompt ? *prompt : engine::GetText(control.handle, control.prompt);
}

Text RowControl::HelpText() const { return engine::GetText(control.handle, control.help); }

bool RowControl::IsUnavailable() const { return boot_entry && IsBootEntryUnavailable(*boot_entry); }

RowControl MakeRowControl(const Control& control) {
  RowControl row{control};
  if (DeletesOption(control)) boot::BuildDeleteOptions(row.control);
  return row;
}

std::vector<RowControl> ListRowControls(const engine::Page& page) {
  std::vector<RowControl> rows;
  for (const Control* control : page.controls) {
    if (!HasRow(control->kind)) continue;
    const std::optional<SpecialTest> test = engine::GetConditionQuestionId(*control);
    if (test && test->IsRepeated()) {
      AddControlItems(*control, *test, rows);
    } else {
      rows.push_back(MakeRowControl(*control));
    }
  }
  return rows;
}

}  // namespace setup
