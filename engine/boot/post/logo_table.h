#pragma once

#include <cstddef>

#include "engine/boot/post/image_geometry.h"
#include "platform/efi/boot_graphics_table.h"
#include "platform/pool.h"

namespace boot {

struct LogoTable {
  // Null while no table is installed.
  efi::BootGraphicsTable* table = nullptr;
  size_t key = 0;
  efi::BootGraphicsTable storage{};
  PoolPtr<uint8_t> image;
};

LogoTable& Logos();

// Publishes this part of the screen to the operating system as the boot logo.
void InstallBgrtTable(const Rect& area);

// Says that the logo is not on the screen any more.
void InvalidateBootLogoTable();

void RemoveBootLogoTable();

}  // namespace boot
