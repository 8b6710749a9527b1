// The list of hand-off blocks in which the early firmware describes this boot.
#pragma once

#include "platform/efi/types.h"

namespace efi {

inline constexpr Guid kHobListGuid{"7739F24C-93D7-11D4-9A3A-0090273FC14D"};

enum class HobType : uint16_t { HandOff = 0x0001, Capsule = 0x000B, EndOfList = 0xFFFF };

enum class BootMode : uint32_t { FullConfiguration = 0x00, FlashUpdate = 0x12, Recovery = 0x20 };

struct HobHeader {
  HobType Type;
  uint16_t Length;
  uint32_t Reserved;
};

// The first block.
struct HandOffHob {
  HobHeader Header;
  uint32_t Version;
  BootMode Mode;
  uint64_t MemoryTop;
  uint64_t MemoryBottom;
  uint64_t FreeMemoryTop;
  uint64_t FreeMemoryBottom;
  uint64_t EndOfList;
};
static_assert(sizeof(HandOffHob) == 56);

struct CapsuleHob {
  HobHeader Header;
  uint64_t BaseAddress;
  uint64_t Length;
};
static_assert(sizeof(CapsuleHob) == 24);

struct CapsuleHeader {
  Guid CapsuleGuid;
  uint32_t HeaderSize;
  uint32_t Flags;
  uint32_t CapsuleImageSize;
};
static_assert(sizeof(CapsuleHeader) == 28);

}  // namespace efi
