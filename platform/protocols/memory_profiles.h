#pragma once

#include "platform/efi/types.h"

// Which factory profiles the memory modules carry.
enum class MemoryProfileMode : uint8_t { None = 0, FirstOnly = 1, SecondOnly = 2, Both = 3 };

// Lets setup choose among them. A choice counts the profiles that are carried from 0, and the
// number after the last one stands for none.
struct MemoryProfileProtocol {
  static constexpr Guid kGuid{"20E28787-DF32-4BDA-B7E7-CBBDA3371EF8"};
  static constexpr uint8_t kDisabled = 255;

  MemoryProfileMode(EFIAPI* GetMode)();
  // The choice in force, or kDisabled.
  uint8_t(EFIAPI* GetChoice)();
  // It is saved and discarded with the other settings.
  Status(EFIAPI* Select)(uint8_t choice);
  // Of the choice in force. The text stays the provider's.
  const char16_t*(EFIAPI* GetName)();
};
