#pragma once

#include <cstddef>

#include "platform/guid.h"

namespace board {

// Which updates this machine takes. The running firmware says so, and not the flash driver that
// comes with an update, or every capsule would vouch for itself.
struct UpdatePolicyProtocol {
  static constexpr Guid kGuid{"6B0E2F94-C85A-4D17-B3E6-29A7D4F1805C"};

  const char16_t* model;
  const uint8_t* key_modulus;  // RSA, big-endian, with the exponent 65537.
  size_t key_size;
};

}  // namespace board
