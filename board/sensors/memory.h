#pragma once

#include <cstdint>

namespace board {

// Two equal modules, one in the first slot of each channel.
inline constexpr uint32_t kMemoryMegabytes = 16384;
inline constexpr uint32_t kMemoryMegahertz = 2400;

// The modules' descriptions, and the memory controller's timing registers. A singleton.
class Memory {
 public:
  void Install();

 private:
  uint32_t selected_register_ = 0;
};

}  // namespace board
