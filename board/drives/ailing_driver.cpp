#include "board/drives/ailing_driver.h"

#include "board/boot/board_variables.h"
#include "platform/efi/component_name.h"
#include "platform/entry.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

using efi::ComponentNameProtocol;

constexpr uint32_t kControllerNumber = 0;

Status EFIAPI GetDriverName(ComponentNameProtocol*, const char*, const char16_t** name) {
  *name = u"VELLUM RAID Driver";
  return Status::Success;
}

Status EFIAPI GetControllerName(ComponentNameProtocol*, efi::Handle, efi::Handle, const char*,
                                const char16_t** name) {
  *name = u"RAID Array 0";
  return Status::Success;
}

constexpr ComponentNameProtocol kNames{GetDriverName, GetControllerName, "en-US"};

}  // namespace

void AilingDriver::Install() {
  if (!OptionalStandIns::Read().ailing_driver) return;
  health_ = {PROTOCOL_MEMBER(AilingDriver::GetHealthStatus), PROTOCOL_MEMBER(AilingDriver::Repair)};
  efi::Handle driver = nullptr;
  // A controller is taken only by a driver whose health can be asked.
  if (IsError(InstallProtocol(driver, health_))) return;
  IgnoreStatus(InstallProtocol(driver, kNames), "a driver without names shows as unnamed");

  path_.Append(efi::HardwareVendorNode{kPrivateGuid})
      .Append(efi::NodeKind::Controller, AsBytes(kControllerNumber));
  if (IsError(InstallProtocol(controller_, *path_.get()))) return;
  void* opened = nullptr;
  IgnoreStatus(BootServices().OpenProtocol(controller_, &efi::DevicePathProtocol::kGuid, &opened,
                                           driver, controller_, efi::kOpenByDriver),
               "the driver then manages no controller, and lists none as ailing");
}

Status AilingDriver::GetHealthStatus(efi::Handle controller, efi::Handle child,
                                     efi::HealthStatus* status, efi::HealthMessage** messages,
                                     efi::HiiHandle* form) {
  if (child || (controller && controller != controller_)) return Status::Unsupported;
  *status = status_;
  if (messages) *messages = nullptr;
  if (form) *form = nullptr;
  return Status::Success;
}

Status AilingDriver::Repair(efi::Handle controller, efi::Handle child, void*) {
  if (child || controller != controller_) return Status::Unsupported;
  status_ = efi::HealthStatus::Healthy;
  return Status::Success;
}

AilingDriver& Ailing() { return Singleton<AilingDriver>(); }

}  // namespace board
