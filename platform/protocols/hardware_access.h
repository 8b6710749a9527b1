#pragma once

#include "platform/efi/types.h"

enum class RegisterSpace : uint32_t { Port, Memory, Msr };

struct CpuidResult {
  uint32_t eax;
  uint32_t ebx;
  uint32_t ecx;
  uint32_t edx;
};

// Published by a board that emulates registers, before the driver starts. See Hardware.
struct HardwareAccessProtocol {
  static constexpr Guid kGuid{"5B6C0F7E-3D41-4A9A-9C57-1E0A8D64B2F3"};

  // `width` is in bytes.
  uint64_t(EFIAPI* Read)(RegisterSpace, uint64_t address, size_t width);
  void(EFIAPI* Write)(RegisterSpace, uint64_t address, size_t width, uint64_t value);
  void(EFIAPI* Cpuid)(uint32_t leaf, uint32_t subleaf, CpuidResult* result);
  uint64_t(EFIAPI* TimeStampCounter)();
};
