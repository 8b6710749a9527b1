#include "engine/core/variables/variable_storage.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/drive_security_record.h"
#include "platform/variables/page_variables.h"
#include "platform/variables/password_record.h"
#include "platform/variables/setup_variable.h"
#include "scripts/setup_data/description.h"

namespace setup_data {
namespace {

using engine::SpecialKind;
using engine::VariableRecord;

// With fewer, drivers' variables would land on positions that count as NVRAM.
constexpr size_t kFixedVariableCount = 55;
constexpr uint16_t kCounterSize = sizeof(uint16_t);

VariableRecord Stored(const VariableId& id, uint16_t size = 0) {
  return {.guid = id.guid, .name = id.name, .size = size, .efi_store = true};
}

template <typename Layout>
VariableRecord Stored() {
  return Stored(IdOf<Layout>(), sizeof(Layout));
}

// Somebody else publishes it afresh at every boot, so a save leaves it alone.
VariableRecord Published(const VariableId& id, uint16_t size = kCounterSize) {
  VariableRecord record = Stored(id, size);
  record.never_written = true;
  return record;
}

VariableRecord CacheOnly(const VariableId& id) {
  VariableRecord record = Published(id);
  record.never_read = true;
  return record;
}

std::vector<VariableRecord> ListVariables() {
  using namespace engine::variable;
  std::vector<VariableRecord> list(kFixedVariableCount,
                                   {.never_written = true, .never_read = true});
  list[kSetup] = Stored<SetupVariable>();
  list[kPlatformLang] = Stored(page_variable::kPlatformLang);
  list[kBootTimeout] = Stored(page_variable::kTimeout, sizeof(uint16_t));
  list[kSettingsSnapshot] = Stored(page_variable::kUserDefaults);
  list[kSettingsSnapshot].attributes = kStoredBootVariable;
  list[kDriverPrompts] = Published(page_variable::kDriverPrompts);
  list[kPasswordRecord] = Stored<PasswordRecord>();
  list[kPasswordRecord].attributes = kStoredBootVariable;
  list[kDriveSecurity] = Stored<DriveSecurityRecord>();
  list[kDriveSecurity].attributes = kVolatileBootVariable;
  list[kBootOrder] = Stored(boot_variable::kBootOrder);
  list[kLegacyDevOrder] = Stored(boot_variable::kLegacyDevOrder);
  list[kDeleteBootOption] = CacheOnly(page_variable::kDeleteBootOption);
  list[kBootManager] = Published(boot_variable::kBootManager);
  list[kBootNowCount] = Published(boot_variable::kBootNowCount);
  list[kLegacyDev] = Published(boot_variable::kLegacyDev);
  list[kSavedSettingsMarker] = Stored(page_variable::kSavedSettingsMarker);
  list[kSavedSettingsMarker].key = engine::kSavedSettingsMarkerKey;
  list[kSelectedBootOption] = Published(boot_variable::kLegacyGroup);
  list[kDynamicPageCount] = Stored(page_variable::kDynamicPageCount, sizeof(uint64_t));
  list[kDynamicPageCount].attributes = kVolatileBootVariable;
  list[kDriverManager] = Published(boot_variable::kDriverManager);
  list[kDriverOrder] = Stored(boot_variable::kDriverOrder);
  list[kDeleteDriverOption] = CacheOnly(page_variable::kDeleteDriverOption);

  // No code relies on the positions of these.
  for (const VariableId& id :
       {page_variable::kPlatformLangCodes, page_variable::kSystemAccess,
        page_variable::kHealthDriverCount, boot_variable::kHealthControllerCount}) {
    list.push_back(Published(id));
  }
  for (const VariableId& id :
       {page_variable::kExitAction, page_variable::kShellFile, page_variable::kFirmwareShell}) {
    list.push_back(CacheOnly(id));
  }
  return list;
}

std::vector<engine::SpecialControl> ListSpecialControls() {
  const auto list = [](const Guid& guid, SpecialKind kind) {
    return engine::SpecialControl{.guid = guid, .kind = kind};
  };
  const auto action = [](const Guid& guid, SpecialKind kind) {
    return engine::SpecialControl{.guid = guid, .kind = kind, .has_action = true};
  };
  return {
      list(boot_variable::kBootManager.guid, SpecialKind::BootEntry),
      list(boot_variable::kDriverManager.guid, SpecialKind::DriverEntry),
      list(page_variable::kPlatformLangCodes.guid, SpecialKind::Language),
      list(page_variable::kDynamicPageCount.guid, SpecialKind::DynamicPage),
      action(boot_variable::kBootNowCount.guid, SpecialKind::BootEntry),
      action(boot_variable::kLegacyGuid, SpecialKind::LegacyGroup),
      action(page_variable::kExitAction.guid, SpecialKind::ExitAction),
      action(page_variable::kDriverPrompts.guid, SpecialKind::DriverCallback),
      action(DriveSecurityRecord::kGuid, SpecialKind::DriveSecurity),
      action(page_variable::kHealthDriverCount.guid, SpecialKind::HealthDriver),
      action(boot_variable::kHealthControllerCount.guid, SpecialKind::HealthController),
      {.guid = page_variable::kFirmwareShell.guid, .boots_firmware_file = true},
      {.guid = page_variable::kShellFile.guid,
       .paths = u"\\Shell.efi|\\EFI\\BOOT\\Shell.efi",
       .boots_paths = true},
  };
}

}  // namespace

Description DescribeEngine() { return {ListVariables(), ListSpecialControls()}; }

}  // namespace setup_data
