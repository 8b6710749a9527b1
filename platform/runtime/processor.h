#pragma once

#include <cstdint>

namespace processor {

// False in a host process, where most of the instructions below would fault.
inline bool IsPrivileged() {
  constexpr uint16_t kPrivilegeLevelMask = 3;
  uint16_t code_segment = 0;
  asm("mov %%cs, %0" : "=r"(code_segment));
  return (code_segment & kPrivilegeLevelMask) == 0;
}

inline bool AreInterruptsEnabled() {
  constexpr uint64_t kInterruptFlag = 1 << 9;
  uint64_t flags = 0;
  asm volatile("pushfq; pop %0" : "=r"(flags) : : "memory");
  return flags & kInterruptFlag;
}

// Returns whether they were enabled, for RestoreInterrupts.
inline bool MaskInterrupts() {
  const bool enabled = AreInterruptsEnabled();
  asm volatile("cli" : : : "memory");
  return enabled;
}

inline void RestoreInterrupts(bool enabled) {
  if (enabled) asm volatile("sti" : : : "memory");
}

// Gives code with stack protection a canary to read at FS:0x28. The firmware's interrupt handler
// reloads FS, so this holds only while interrupts stay masked.
inline void PointFsAtThreadBlock() {
  constexpr uint32_t kFsBaseMsr = 0xC0000100;
  static constexpr uint64_t kThreadBlock[8] = {};
  const auto address = reinterpret_cast<uint64_t>(kThreadBlock);
  asm volatile("wrmsr" : : "a"(address), "d"(address >> 32), "c"(kFsBaseMsr));
}

}  // namespace processor
