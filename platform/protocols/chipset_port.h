#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

struct ChipsetPortRecord {
  static constexpr uint8_t kNoBridge = 0xFF;

  uint8_t reserved[29];
  uint8_t link_bridge;  // Which of the processor's root ports leads to the chipset.
};

struct ChipsetPortProtocol {
  static constexpr Guid kGuid{"DB4A79AC-5BBB-4625-A69E-FEBF9D6D95EB"};

  const void* reserved[3];
  const ChipsetPortRecord* record;
};
