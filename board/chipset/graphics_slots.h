#pragma once

#include <array>

#include "platform/efi/pci_io.h"
#include "platform/pci_registers.h"

namespace board {

// The three x16 slots: their root ports, the bridges to the one behind the chipset, and their
// presence pins. The board ships with a card in the first. A singleton.
class GraphicsSlots {
 public:
  static constexpr size_t kSlotCount = 3;

  // After the machine's devices are connected, so that no driver is offered the card.
  void Install();

  // Slots count from 0.
  void Insert(size_t slot, uint16_t vendor, uint8_t link_width);
  void Remove(size_t slot);

 private:
  using ConfigSpace = std::array<uint8_t, 256>;

  struct Slot {
    efi::PciIoProtocol io;  // First, so that the protocol leads to its slot.
    pci::Location card_location;
    ConfigSpace port;
    ConfigSpace card;
    efi::Handle card_handle;  // Null while the slot is empty.
  };

  static Status EFIAPI ReadCardConfig(efi::PciIoProtocol* io, efi::PciWidth width, uint32_t offset,
                                      size_t count, void* data);
  static Status EFIAPI GetCardLocation(efi::PciIoProtocol* io, size_t* segment, size_t* bus,
                                       size_t* device, size_t* function);
  void InstallSlot(size_t index);

  std::array<Slot, kSlotCount> slots_{};
  ConfigSpace chipset_link_{};
  ConfigSpace chipset_switch_{};
};

GraphicsSlots& GraphicsCards();

}  // namespace board
