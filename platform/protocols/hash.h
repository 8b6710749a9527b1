#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

struct HashProtocol {
  static constexpr Guid kGuid{"5F87BA17-957D-433D-9E15-C0E7C8798899"};
  static constexpr Guid kSha256{"51AA59DE-FDF2-4EA3-BC63-875FB7842EE9"};

  struct Element {
    const uint8_t* data;
    size_t size;
  };

  // Hashes the elements as one message.
  Status(EFIAPI* Hash)(HashProtocol* self, const Guid* algorithm, size_t count,
                       const Element* elements, uint8_t* digest);
};
