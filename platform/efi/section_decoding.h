// The protocols that open the encapsulating sections of firmware files.
#pragma once

#include "platform/efi/types.h"

namespace efi {

struct DecompressProtocol {
  static constexpr Guid kGuid{"D8117CFE-94A6-11D4-9A3A-0090273FC14D"};

  Status(EFIAPI* GetInfo)(DecompressProtocol*, const void* source, uint32_t source_size,
                          uint32_t* decoded_size, uint32_t* scratch_size);
  Status(EFIAPI* Decompress)(DecompressProtocol*, const void* source, uint32_t source_size,
                             void* decoded, uint32_t decoded_size, void* scratch,
                             uint32_t scratch_size);
};

// Follows the common header of a GUID-defined section.
struct GuidedSectionHeader {
  Guid Definition;
  uint16_t DataOffset;  // From the start of the section.
  uint16_t Attributes;
};
static_assert(sizeof(GuidedSectionHeader) == 20);

inline constexpr Guid kCrc32SectionGuid{"FC1BCDB0-7D31-49AA-936A-A4600D9DD083"};
inline constexpr Guid kLzmaSectionGuid{"EE4E5898-3914-4259-9D6E-DC7BD79403CF"};
inline constexpr Guid kLzmaX86SectionGuid{"D42AE6BD-1352-4BFB-909A-CA72A6EAE889"};

inline constexpr uint32_t kAuthenticationTestFailed = 0x08;

// Installed under the GUID of the sections that it opens. `*output` is a pool block.
struct SectionExtractionProtocol {
  Status(EFIAPI* Extract)(const SectionExtractionProtocol*, const void* section, void** output,
                          size_t* output_size, uint32_t* authentication);
};

}  // namespace efi
