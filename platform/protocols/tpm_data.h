#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/variables.h"

// The state of the TPM as its driver found it.
struct TpmDataProtocol {
  static constexpr Guid kGuid{"BB6CBEFF-E072-40D2-A6EB-BAB75BDE87E7"};

  uint8_t reserved0[3];
  uint8_t support;
  uint8_t state;
  uint8_t reserved1[3];
  uint8_t error;
  uint8_t pending_operation;
  uint8_t hardware_status;
  uint8_t enabled_status;
  uint8_t active_status;
  uint8_t owner_status;
  uint8_t hash_policy;
  uint8_t reserved2[4];
  uint8_t version2_device;
  uint8_t reserved3[3];
  uint8_t device_type;
  uint32_t supported_pcr_banks;
};
static_assert(offsetof(TpmDataProtocol, error) == 8);
static_assert(offsetof(TpmDataProtocol, version2_device) == 19);
static_assert(offsetof(TpmDataProtocol, supported_pcr_banks) == 24);

// 32 bits, one for each PCR bank in use.
inline constexpr VariableId kPcrBitmapVariable{u"PCRBitmap",
                                               Guid{"70FFF0FF-A543-45B9-8BE3-1BDB90412080"}};
