#pragma once

#include "platform/efi/types.h"

namespace efi {

// A status code's type is one of the first three, for an error together with a severity.
inline constexpr uint32_t kProgressCode = 1;
inline constexpr uint32_t kErrorCode = 2;
inline constexpr uint32_t kDebugCode = 3;
inline constexpr uint32_t kErrorMajor = 0x80000000;
inline constexpr uint32_t kErrorUnrecovered = 0x90000000;

// Values of the boot-service driver class.
inline constexpr uint32_t kDriverIllegalState = 0x03050007;
inline constexpr uint32_t kDriverOutOfResources = 0x03050004;

// `Size` bytes follow at `HeaderSize`.
struct StatusCodeData {
  uint16_t HeaderSize;
  uint16_t Size;
  Guid Type;
};
static_assert(sizeof(StatusCodeData) == 20);

struct StatusCodeProtocol {
  static constexpr Guid kGuid{"D2B2B828-0826-48A7-B3DF-983C006024F0"};

  Status(EFIAPI* ReportStatusCode)(uint32_t type, uint32_t value, uint32_t instance,
                                   const Guid* caller, const StatusCodeData* data);
};

}  // namespace efi
