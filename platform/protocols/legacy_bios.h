#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

enum class BbsDeviceType : uint16_t {
  Floppy = 1,
  HardDisk = 2,
  Optical = 3,
  Pcmcia = 4,
  Usb = 5,
  Network = 6,
  Bev = 0x80,
};

#pragma pack(push, 1)

// One device that the compatibility support module can boot.
struct BbsTableEntry {
  // Any lower priority is a place in the boot sequence, 0 being the first.
  static constexpr uint16_t kDoNotBootFrom = 0xFFFC;
  static constexpr uint16_t kLowestPriority = 0xFFFD;
  static constexpr uint16_t kUnprioritized = 0xFFFE;
  static constexpr uint16_t kIgnoreEntry = 0xFFFF;

  uint16_t priority;
  uint32_t bus;
  uint32_t device;
  uint32_t function;
  uint8_t pci_class[2];
  uint16_t manufacturer_pointer[2];
  BbsDeviceType type;
  uint16_t status_flags;
  uint16_t boot_handler_pointer[2];
  uint16_t description_offset;  // A real-mode pointer to ASCII text, or zero.
  uint16_t description_segment;
  uint32_t interrupt_handlers[5];
  uint8_t drive_number;
  uint32_t table_handlers[2];
  efi::Handle handle;
};

// One IDE channel. Its drives have the BBS indexes 2n + 1 and 2n + 2.
struct LegacyHddInfo {
  uint8_t header[21];
  uint16_t identify[2][256];
};

#pragma pack(pop)

static_assert(sizeof(BbsTableEntry) == 69);
static_assert(offsetof(BbsTableEntry, handle) == 61);
static_assert(sizeof(LegacyHddInfo) == 21 + 2 * 512);

struct LegacyBiosProtocol {
  static constexpr Guid kGuid{"DB9A1E3D-45CB-4ABB-853B-E5387FDB2E2D"};

  void* real_mode_services[4];
  // Boots by the priorities of the BBS table. Returns only when nothing booted.
  Status(EFIAPI* LegacyBoot)(LegacyBiosProtocol* self, const void* bbs_path, uint32_t options_size,
                             void* options);
  void* update_keyboard_leds;
  // The tables stay the provider's; priorities are written straight into them.
  Status(EFIAPI* GetBbsInfo)(LegacyBiosProtocol* self, uint16_t* hdd_count,
                             LegacyHddInfo** hdd_info, uint16_t* bbs_count,
                             BbsTableEntry** bbs_table);
};
