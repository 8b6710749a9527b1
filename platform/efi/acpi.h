#pragma once

#include "platform/efi/types.h"

namespace efi {

// Configuration tables: the root pointers.
inline constexpr Guid kAcpi10TableGuid{"EB9D2D30-2D88-11D3-9A16-0090273FC14D"};
inline constexpr Guid kAcpi20TableGuid{"8868E871-E4F1-11D3-BC22-0080C73C8881"};

#pragma pack(push, 1)
struct AcpiTableHeader {
  std::array<char, 4> Signature;
  uint32_t Length;
  uint8_t Revision;
  uint8_t Checksum;
  std::array<char, 6> OemId;
  std::array<char, 8> OemTableId;
  uint32_t OemRevision;
  std::array<char, 4> CreatorId;
  uint32_t CreatorRevision;
};
#pragma pack(pop)
static_assert(sizeof(AcpiTableHeader) == 36);

struct AcpiTableProtocol {
  static constexpr Guid kGuid{"FFE06BDD-6107-46A6-7BB2-5A9C7EC5275C"};

  Status(EFIAPI* InstallAcpiTable)(AcpiTableProtocol*, const void* table, size_t size, size_t* key);
  Status(EFIAPI* UninstallAcpiTable)(AcpiTableProtocol*, size_t key);
};

}  // namespace efi
