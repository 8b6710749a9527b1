#include "board/chipset/graphics_slots.h"

#include <algorithm>

#include "board/board.h"
#include "board/chipset/registers.h"
#include "platform/byte_reader.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/slot_pins.h"

namespace board {
namespace {

constexpr uint16_t kVendor = 0x1002;
constexpr uint8_t kFullWidth = 16;
constexpr uint8_t kBridgeClass = 0x06;
constexpr uint8_t kExpressCapability = 0x58;
constexpr uint64_t kNobodyAnswers = ~uint64_t{0};

// Well above the buses that the machine itself hands out.
constexpr uint8_t kFirstBus = 0x20;
constexpr uint8_t kChipsetBus = 0x22;
constexpr uint8_t kSwitchBus = 0x23;
constexpr uint8_t kLastBus = 0x24;

constexpr pci::Location kChipsetLink{0, 1, 3};
constexpr pci::Location kChipsetSwitch{kChipsetBus, 0, 2};

struct Wiring {
  pci::Location root_port;
  uint8_t card_bus;
  uint8_t presence_pin;
  bool is_chipset_pin;
};

constexpr Wiring kWiring[] = {{{0, 3, 1}, kFirstBus, 0x56, true},
                              {{0, 3, 2}, kFirstBus + 1, 0x77, false},
                              {{kSwitchBus, 0, 0}, kLastBus, 0x84, true}};

void StoreWord(MutableBytes space, size_t offset, uint16_t value) {
  StoreUnsigned(space.subspan(offset, sizeof(value)), value);
}

void MapFunction(pci::Location location, Bytes space) {
  ChipsetRegisters().Map(RegisterSpace::Memory, location.AddressOf(0), space.size(),
                         [space](uint64_t offset, size_t width) {
                           return LoadUnsigned(Slice(space, offset, width).value_or(Bytes()));
                         });
}

void InstallBridge(pci::Location location, MutableBytes space, uint8_t first, uint8_t last) {
  StoreWord(space, pci::kVendorId, kVendor);
  StoreWord(space, pci::kStatus, pci::kHasCapabilities);
  space[pci::kBaseClass] = kBridgeClass;
  space[pci::kSecondaryBus] = first;
  space[pci::kSubordinateBus] = last;
  space[pci::kFirstCapability] = kExpressCapability;
  space[kExpressCapability] = pci::kExpressCapabilityId;
  MapFunction(location, space);
}

void MapPresencePin(const Wiring& wiring, const efi::Handle& card) {
  Registers& registers = ChipsetRegisters();
  const uint8_t pin = wiring.presence_pin;
  if (!wiring.is_chipset_pin) {
    return registers.Map(
        RegisterSpace::Port, slot_pin::PortOf(pin), 1,
        [&card, pin](uint64_t, size_t) { return card ? 0 : slot_pin::PortBitOf(pin); });
  }
  registers.MapStorage(RegisterSpace::Memory, slot_pin::MultiplexerAddress(pin), 1);
  registers.Map(RegisterSpace::Memory, slot_pin::ControlAddress(pin), sizeof(uint32_t),
                [&card](uint64_t, size_t) { return card ? 0 : slot_pin::kLevel; });
}

template <typename... Arguments>
Status EFIAPI Refuse(Arguments...) {
  return Status::Unsupported;
}

// The card is only there to be seen, but any driver may try it.
void RefuseAllButReading(efi::PciIoProtocol& io) {
  using Members = std::span<efi::Unused>;
  for (const Members members :
       {Members(io.PollingMemoryAndIo), Members(io.CopyingAndMapping), Members(io.BarAttributes)}) {
    std::fill(members.begin(), members.end(), reinterpret_cast<efi::Unused>(&Refuse<>));
  }
  io.WriteConfig = Refuse;
  io.Attributes = Refuse;
}

}  // namespace

void GraphicsSlots::Install() {
  const uint64_t start = pci::Location{kFirstBus, 0, 0}.AddressOf(0);
  const uint64_t end = pci::Location{kLastBus + 1, 0, 0}.AddressOf(0);
  ChipsetRegisters().Map(RegisterSpace::Memory, start, end - start,
                         [](uint64_t, size_t) { return kNobodyAnswers; });
  InstallBridge(kChipsetLink, chipset_link_, kChipsetBus, kLastBus);
  InstallBridge(kChipsetSwitch, chipset_switch_, kSwitchBus, kLastBus);
  for (size_t index = 0; index < kSlotCount; ++index) InstallSlot(index);
  Insert(0, kVendor, kFullWidth);
}

void GraphicsSlots::InstallSlot(size_t index) {
  const Wiring& wiring = kWiring[index];
  Slot& slot = slots_[index];
  slot.io = {.ReadConfig = ReadCardConfig, .GetLocation = GetCardLocation};
  RefuseAllButReading(slot.io);
  slot.card_location = {wiring.card_bus, 0, 0};
  InstallBridge(wiring.root_port, slot.port, wiring.card_bus, wiring.card_bus);
  MapFunction(slot.card_location, slot.card);
  MapPresencePin(wiring, slot.card_handle);
  Remove(index);
}

void GraphicsSlots::Insert(size_t index, uint16_t vendor, uint8_t link_width) {
  Remove(index);
  Slot& slot = slots_[index];
  slot.card.fill(0);
  StoreWord(slot.card, pci::kVendorId, vendor);
  slot.card[pci::kBaseClass] = pci::kDisplayClass;
  StoreWord(slot.port, kExpressCapability + pci::kLinkStatus, link_width << pci::kLinkWidthShift);
  InstallOrGoWithout(InstallProtocol(slot.card_handle, slot.io));
}

void GraphicsSlots::Remove(size_t index) {
  Slot& slot = slots_[index];
  if (slot.card_handle)
    ReleaseQuietly(UninstallProtocol(std::exchange(slot.card_handle, nullptr), slot.io));
  slot.card.fill(static_cast<uint8_t>(kNobodyAnswers));
  StoreWord(slot.port, kExpressCapability + pci::kLinkStatus, 0);
}

Status GraphicsSlots::ReadCardConfig(efi::PciIoProtocol* io, efi::PciWidth width, uint32_t offset,
                                     size_t count, void* data) {
  if (width > efi::PciWidth::U64 || count > sizeof(ConfigSpace)) return Status::Unsupported;
  const Bytes space = reinterpret_cast<Slot*>(io)->card;
  const auto bytes = Slice(space, offset, count << static_cast<int>(width));
  if (!bytes) return Status::Unsupported;
  std::copy(bytes->begin(), bytes->end(), static_cast<uint8_t*>(data));
  return Status::Success;
}

Status GraphicsSlots::GetCardLocation(efi::PciIoProtocol* io, size_t* segment, size_t* bus,
                                      size_t* device, size_t* function) {
  const pci::Location location = reinterpret_cast<Slot*>(io)->card_location;
  *segment = 0;
  *bus = location.bus;
  *device = location.device;
  *function = location.function;
  return Status::Success;
}

GraphicsSlots& GraphicsCards() { return Singleton<GraphicsSlots>(); }

}  // namespace board
