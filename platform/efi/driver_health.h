#pragma once

#include <cstdint>

#include "platform/efi/hii.h"
#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

namespace efi {

enum class HealthStatus : uint32_t {
  Healthy = 0,
  RepairRequired = 1,
  ConfigurationRequired = 2,
  Failed = 3,
  ReconnectRequired = 4,
  RebootRequired = 5,
};

// A list of these, in a pool block that the caller frees, ends at a null handle.
struct HealthMessage {
  HiiHandle strings;
  uint16_t string_id;
  uint64_t code;
};

struct DriverHealthProtocol {
  static constexpr Guid kGuid{"2A534210-9280-41D8-AE79-CADA01A2B127"};

  // Without a controller it answers for the driver as a whole. `messages` and `form` may be null.
  Status(EFIAPI* GetHealthStatus)(DriverHealthProtocol* self, Handle controller, Handle child,
                                  HealthStatus* status, HealthMessage** messages, HiiHandle* form);
  Status(EFIAPI* Repair)(DriverHealthProtocol* self, Handle controller, Handle child,
                         void* progress);
};

}  // namespace efi
