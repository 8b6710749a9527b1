#pragma once

#include <cstdint>

namespace board {

inline constexpr uint32_t kMemoryMegahertz = 2400;

// The modules' descriptions, and the memory controller's timing registers. A singleton.
//
// The board has two equal modules, one in the first slot of each channel. Their size is what the
// firmware's memory map says the machine has, so that a larger or smaller machine reads true.
class Memory {
 public:
  void Install();

  // All modules together, and one of them; valid once installed.
  uint32_t megabytes() const { return 2 * module_megabytes_; }
  uint32_t module_megabytes() const { return module_megabytes_; }

 private:
  uint32_t selected_register_ = 0;
  uint32_t module_megabytes_ = 0;
};

Memory& FittedMemory();

// The random-access memory that the firmware's memory map describes, in bytes: every kind the
// firmware or an image can use or has set aside, and reserved ranges only where they are cached
// as memory is (not the windows onto devices). Zero when the map cannot be read.
uint64_t MappedMemoryBytes();

// What one module of two holds when together they hold at least `bytes`: modules come in whole
// steps, and the firmware keeps a little of the memory out of its map.
uint32_t ModuleMegabytesFor(uint64_t bytes);

}  // namespace board
