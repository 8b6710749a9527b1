#pragma once

#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// Registers of the board's embedded controller.
struct PlatformRegisterProtocol {
  static constexpr Guid kGuid{"9851740C-22E0-440D-9090-EF2D71C251C9"};
  // Bits 0-3 tell the kind of processor, bit 7 is a flag.
  static constexpr uint16_t kStatusRegister = 0x83B0;

  void* reserved;
  Status(EFIAPI* Read)(PlatformRegisterProtocol* self, uint16_t address, uint8_t* value);
};
