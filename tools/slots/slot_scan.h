// Which of the board's x16 slots hold a graphics card.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tools {

enum class SlotStatus {
  NotExamined,
  Card,
  MisplacedCard,  // Not in a slot that the board recommends for this number of cards.
  Empty,
};

enum class CardVendor { Amd, Nvidia, Other };

struct VgaSlot {
  bool HasCard() const { return status == SlotStatus::Card || status == SlotStatus::MisplacedCard; }

  SlotStatus status = SlotStatus::NotExamined;
  CardVendor vendor = CardVendor::Other;
  int link_width = 0;
};

struct VgaSlotInfo {
  static constexpr size_t kSlotCount = 3;

  std::array<VgaSlot, kSlotCount> slots;
  size_t populated_count = 0;
};

// Looks at the hardware on the first call only. With an unknown processor no slot is examined.
const VgaSlotInfo& ScanVgaSlots();

}  // namespace tools
