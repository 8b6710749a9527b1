#pragma once

#include <cstdint>

#include "platform/efi/acpi.h"

namespace efi {

// The ACPI table BGRT, which lets the operating system go on showing the firmware's logo.
struct BootGraphicsTable {
  static constexpr uint8_t kDisplayed = 0x1;

  AcpiTableHeader Header;
  uint16_t Version;
  uint8_t Status;
  uint8_t ImageType;
  uint64_t ImageAddress;  // Of a BMP file.
  uint32_t ImageOffsetX;
  uint32_t ImageOffsetY;
};
static_assert(sizeof(BootGraphicsTable) == 56);

}  // namespace efi
