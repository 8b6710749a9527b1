#pragma once

#include "platform/efi/status_code.h"

namespace board {

// Writes status codes to the virtual machine's debug
// console, a line each. Codes still reach the firmware's own listener. A singleton.
class DebugPort {
 public:
  void Install();

 private:
  Status Report(uint32_t type, uint32_t value, uint32_t instance, const Guid* caller,
                const efi::StatusCodeData* data);

  const efi::StatusCodeProtocol* firmware_listener_ = nullptr;
  efi::StatusCodeProtocol protocol_{};
};

}  // namespace board
