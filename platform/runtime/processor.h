#pragma once

#include <cstdint>

namespace processor {

// False in a host process, where the instructions below would fault.
inline bool IsPrivileged() {
  constexpr uint16_t kPrivilegeLevelMask = 3;
  uint16_t code_segment = 0;
  asm("mov %%cs, %0" : "=r"(code_segment));
  return (code_segment & kPrivilegeLevelMask) == 0;
}

// Returns the flags to give to RestoreInterrupts.
inline uint64_t MaskInterrupts() {
  uint64_t flags = 0;
  asm volatile("pushfq; pop %0; cli" : "=r"(flags) : : "memory");
  return flags;
}

inline void RestoreInterrupts(uint64_t flags) {
  constexpr uint64_t kInterruptFlag = 1 << 9;
  if (flags & kInterruptFlag) asm volatile("sti" : : : "memory");
}

}  // namespace processor
