#include "driver/driver_entry.h"

#include "driver/driver_state.h"
#include "driver/engine_status.h"
#include "driver/hook_table.h"
#include "driver/ports.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/boot/post/post_keys.h"
#include "engine/boot/post/sign_on.h"
#include "engine/core/browser/form_browser.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/shutdown.h"
#include "engine/core/variables/current_values.h"
#include "platform/efi/hii.h"
#include "platform/scope_guard.h"
#include "platform/services.h"

namespace driver {
namespace {

void KeepFirstSystemTable(efi::Handle image, efi::SystemTable* system_table) {
  efi::SystemTable*& first = DriverData().first_system_table;
  if (!first) first = system_table;
  AttachToFirmware(image, first);
}

Status LocateHiiProtocols() {
  const bool complete =
      LocateProtocol<efi::HiiFontProtocol>() && LocateProtocol<efi::HiiDatabaseProtocol>() &&
      LocateProtocol<efi::HiiStringProtocol>() && LocateProtocol<efi::HiiConfigRoutingProtocol>();
  return complete ? Status::Success : Status::NotFound;
}

// Without its texts the driver can still boot the machine, so a failure is no reason to stop.
void RegisterStrings() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  const auto* strings = static_cast<const efi::HiiPackageListHeader*>(
      HandleProtocol(ImageHandle(), efi::kHiiPackageListProtocolGuid));
  efi::HiiHandle handle = nullptr;
  if (strings)
    IgnoreStatus(database->NewPackageList(database, strings, nullptr, &handle),
                 "without its texts the driver can still boot the machine");
  engine::TheEngineState().KeepOwnStrings(handle);
}

void WithdrawStrings() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  const efi::HiiHandle strings = engine::TheEngineState().TakeOwnStrings();
  if (strings) ReleaseQuietly(database->RemovePackageList(database, strings));
}

Status LoadSettings() {
  if (const Status status = engine::LoadSetupData(ImageHandle()); IsError(status)) {
    engine::ShutdownSetupEngine();
    return status;
  }
  return engine::LoadVariableCache();
}

Status StartServices() {
  engine::Hooks().engine_start.RunOr(boot::ProcessOsIndications);
  efi::Handle services = nullptr;
  if (IsOk(boot::InstallBootScreenServices(&services))) {
    IgnoreStatus(engine::InstallFormBrowser(services),
                 "other drivers then show their forms without this browser");
    IgnoreStatus(boot::InstallScreenSize(services),
                 "setup then uses the screen size it finds itself");
  }
  const Status status = boot::RegisterConsoleNotifications();
  if (IsError(status)) {
    engine::UninstallFormBrowser(services);
    boot::UninstallBootScreenServices(services);
    UninstallEngineStatus();
  }
  return status;
}

}  // namespace

Status SetupEngineEntry(efi::Handle image, efi::SystemTable* system_table) {
  KeepFirstSystemTable(image, system_table);
  RegisterStrings();
  ScopeGuard withdraw_strings(WithdrawStrings);
  RETURN_IF_ERROR(LocateHiiProtocols());
  RETURN_IF_ERROR(LoadSettings());
  RETURN_IF_ERROR(StartServices());
  withdraw_strings.Dismiss();
  return Status::Success;
}

Status DriverEntry(efi::Handle image, efi::SystemTable* system_table) {
  InstallHookTable();
  ConnectPorts(DriverData().ports);
  return SetupEngineEntry(image, system_table);
}

}  // namespace driver
