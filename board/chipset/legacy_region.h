#pragma once

#include <array>
#include <cstdint>

#include "platform/protocols/boot_policy.h"

namespace board {

// A page of the segment F000, and the processor's registers that make it writable. A singleton.
class LegacyRegion {
 public:
  static constexpr uint32_t kAddress = 0xF0000;

  void Install();

  // Finds room for the bytes, whether or not the page is writable.
  Status Copy(const void* source, uint32_t alignment, uint32_t size,
              LegacyRegionProtocol::Block* copy);

 private:
  bool IsWritable() const;

  LegacyRegionProtocol protocol_{};
  std::array<uint8_t, 4096> page_{};
  size_t used_ = 0;
  std::array<uint64_t, 4> memory_types_{};
};

// The board's one legacy region.
LegacyRegion& UpperMemory();

}  // namespace board
