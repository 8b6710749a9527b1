/*
 * Copies part of the screen into a BMP in memory and describes it to the operating system in an
 * ACPI table. The LogoTable singleton holds the picture, the table and its installation key
 * between calls. A change to an installed table goes through Withdraw and then Publish, which
 * renews the checksum. The table refers to the picture by address, so the picture must stay
 * allocated while the table is installed.
 */
#include "engine/boot/post/logo_table.h"

#include <algorithm>

#include "engine/boot/post/graphics.h"
#include "gfx/codecs/bmp_image.h"
#include "platform/byte_writer.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace boot {
namespace {

constexpr size_t kBmpHeaderSize = 54;
constexpr size_t kBmpPixelSize = 3;
constexpr size_t kBmpRowAlignment = 4;
// Loaders that put a logo of their own in its place count on this much room.
constexpr size_t kLeastImageBlock = 4 << 20;

constexpr efi::AcpiTableHeader kHeader = {
    .Signature = {'B', 'G', 'R', 'T'},
    .Length = sizeof(efi::BootGraphicsTable),
    .Revision = 1,
    .OemId = {'V', 'O', 'L', 'K', 'A', 'R'},
    .OemTableId = {'Z', ' ', 'E', ' ', 'L', ' '},
    .OemRevision = 1,
    .CreatorId = {'Z', 'E', 'L', ' '},
    .CreatorRevision = 1,
};

PoolPtr<uint8_t> CaptureScreenToBmp(const Rect& area) {
  const Result<Buffer> pixels = ReadScreen(area);
  if (!pixels) return nullptr;
  // Rows are padded to four bytes: 101 pixels take 303 bytes and a stride of 304.
  const size_t stride = AlignUp(area.width * kBmpPixelSize, kBmpRowAlignment);
  const size_t file_size = kBmpHeaderSize + stride * area.height;
  PoolPtr<uint8_t> block(static_cast<uint8_t*>(MallocZ(std::max(file_size, kLeastImageBlock))));
  if (!block) return nullptr;

  const MutableBytes file(block.get(), file_size);
  CopyBytes(file,
            gfx::MakeBmpHeader(area.width, area.height, kBmpPixelSize * 8, stride * area.height));
  const uint8_t* source = pixels->data();
  // BMP stores the bottom row first, so the screen's top row goes to the end of the file. The
  // source moves four bytes per pixel and the target three, dropping the fourth.
  for (size_t row = area.height; row-- > 0;) {
    uint8_t* target = &file[kBmpHeaderSize + row * stride];
    for (size_t x = 0; x < area.width; ++x, source += sizeof(efi::BltPixel)) {
      target = std::copy_n(source, kBmpPixelSize, target);
    }
  }
  return block;
}

// Shown as long as nothing else draws; Publish gives it its checksum.
efi::BootGraphicsTable BuildBgrtTable(const uint8_t* image, const Rect& area) {
  return {.Header = kHeader,
          .Version = 1,
          .Status = efi::BootGraphicsTable::kDisplayed,
          .ImageAddress = reinterpret_cast<uintptr_t>(image),
          .ImageOffsetX = static_cast<uint32_t>(area.x),
          .ImageOffsetY = static_cast<uint32_t>(area.y)};
}

void Publish(LogoTable& logo, efi::AcpiTableProtocol& acpi) {
  efi::BootGraphicsTable& table = logo.storage;
  // Makes the table's bytes add up to zero modulo 256, whatever checksum was there before. If the
  // sum is 0x40 with an old checksum of 0x10, the new one is 0xD0. Later changes to the table
  // would break it.
  table.Header.Checksum -= SumOfBytes(AsBytes(table));
  const bool installed = IsOk(acpi.InstallAcpiTable(&acpi, &table, sizeof table, &logo.key));
  logo.table = installed ? &table : nullptr;
}

// Returns the protocol that gave the table up, or null.
efi::AcpiTableProtocol* Withdraw(LogoTable& logo) {
  auto* acpi = LocateProtocol<efi::AcpiTableProtocol>();
  // If the removal fails, the table pointer stays set, since the table is still installed.
  if (!logo.table || !acpi || IsError(acpi->UninstallAcpiTable(acpi, logo.key))) return nullptr;
  logo.table = nullptr;
  return acpi;
}

}  // namespace

void InstallBgrtTable(const Rect& area) {
  auto* acpi = LocateProtocol<efi::AcpiTableProtocol>();
  if (!acpi) return;
  LogoTable& logo = Logos();
  // The picture comes first, because the table needs its address.
  logo.image = CaptureScreenToBmp(area);
  if (!logo.image) return;
  logo.storage = BuildBgrtTable(logo.image.get(), area);
  Publish(logo, *acpi);
}

void InvalidateBootLogoTable() {
  LogoTable& logo = Logos();
  if (efi::AcpiTableProtocol* acpi = Withdraw(logo)) {
    // The picture is kept, as the republished table still points to it.
    logo.storage.Status &= ~efi::BootGraphicsTable::kDisplayed;
    Publish(logo, *acpi);
  }
}

void RemoveBootLogoTable() {
  LogoTable& logo = Logos();
  // Freed only after a successful withdrawal; otherwise an installed table would point to released
  // memory.
  if (Withdraw(logo)) logo.image.reset();
}

LogoTable& Logos() { return Singleton<LogoTable>(); }

}  // namespace boot
