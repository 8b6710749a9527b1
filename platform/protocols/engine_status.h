#pragma once

#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// Lets another driver ask during POST whether the user wants anything but a normal boot.
struct EngineStatusProtocol {
  static constexpr Guid kGuid{"42544F90-B0C2-42F2-884D-2769AE6599C5"};

  // Polls the keyboard first. NotReady while both answers are zero.
  Status(EFIAPI* GetEngineStatus)(uint8_t* setup_requested, uint32_t* boot_flow);
  // Stops the timer that polls the POST hot keys.
  Status(EFIAPI* CloseEngineKeyEvent)();
  // The per-boot security step of every drive.
  void(EFIAPI* RunHddSecurityBootStep)();
};
