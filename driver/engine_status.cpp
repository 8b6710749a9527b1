#include "driver/engine_status.h"

#include "driver/driver_state.h"
#include "engine/boot/boot_state.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/post/post_keys.h"
#include "platform/protocols/engine_status.h"
#include "platform/services.h"

namespace driver {
namespace {

Status EFIAPI GetEngineStatus(uint8_t* setup_requested, uint32_t* boot_flow) {
  if (!setup_requested || !boot_flow) return Status::InvalidParameter;
  boot::RunPostKeyHook();
  *setup_requested = boot::TheBootState().SetupRequested();
  *boot_flow = static_cast<uint32_t>(boot::TheBootState().flow);
  return *setup_requested || *boot_flow ? Status::Success : Status::NotReady;
}

Status EFIAPI CloseEngineKeyEvent() {
  boot::StopPostKeyTimer();
  return Status::Success;
}

void EFIAPI RunHddSecurityBootStep() { boot::RunHddSecurityBootStep(); }

constexpr EngineStatusProtocol kEngineStatus{GetEngineStatus, CloseEngineKeyEvent,
                                             RunHddSecurityBootStep};

}  // namespace

void InstallEngineStatus() { InstallFixedProtocol(DriverData().status_handle, kEngineStatus); }

void UninstallEngineStatus() {
  ReleaseQuietly(UninstallProtocol(DriverData().status_handle, kEngineStatus));
}

}  // namespace driver
