#include "tools/slots/slot_scan.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/boot/identity/platform_identity.h"
#include "platform/efi/pci_io.h"
#include "platform/hardware.h"
#include "platform/pci_registers.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/slot_pins.h"

namespace tools {
namespace {

using boot::CpuFamily;

constexpr size_t kSlotCount = VgaSlotInfo::kSlotCount;
constexpr uint8_t kNoBus = 0xFF;
constexpr uint16_t kNoVendor = 0xFFFF;
constexpr uint16_t kAmdVendor = 0x1002;
constexpr uint16_t kNvidiaVendor = 0x10DE;
constexpr int kMostCapabilities = 48;  // As many as fit behind the header.
constexpr uint8_t kChipsetSwitchFunction = 2;

struct SlotWiring {
  std::optional<pci::Location> root_port;  // Empty when the processor has no lanes for the slot.
  bool behind_chipset;                     // The port's bus is then found at run time.
  uint8_t presence_pin;
  std::optional<uint8_t> multiplexer;  // Empty for a pin that is read through an I/O port.
};

using SlotWiringTable = std::array<SlotWiring, kSlotCount>;

constexpr SlotWiring FirstSlot(uint8_t device) {
  return {pci::Location{0, device, 1}, false, 0x56, 1};
}
constexpr SlotWiring kSecondSlot{pci::Location{0, 3, 2}, false, 0x77, std::nullopt};
constexpr SlotWiring kNotWired{};
constexpr SlotWiring ThirdSlot(uint8_t multiplexer) {
  return {pci::Location{}, true, 0x84, multiplexer};
}

SlotWiringTable WiringFor(CpuFamily family) {
  switch (family) {
    case CpuFamily::Family15hModel60h:
      return {FirstSlot(3), kNotWired, ThirdSlot(2)};
    case CpuFamily::Family17hModel00h:
      return {FirstSlot(3), kSecondSlot, ThirdSlot(2)};
    case CpuFamily::Family17hModel10h:
    case CpuFamily::Family17hModel20h:
      return {FirstSlot(1), kNotWired, ThirdSlot(2)};
    case CpuFamily::Family17hModel70h:
      return {FirstSlot(3), kSecondSlot, ThirdSlot(1)};
    default:
      return {};
  }
}

template <typename T>
T ReadConfig(pci::Location location, uint64_t offset) {
  return Hardware::ReadMemory<T>(location.AddressOf(offset));
}

uint8_t BusBehind(pci::Location bridge) {
  return bridge.bus == kNoBus ? kNoBus : ReadConfig<uint8_t>(bridge, pci::kSecondaryBus);
}

SlotWiringTable FindSlots() {
  const Result<boot::CpuTableEntry> cpu = boot::GetCpuTableEntry();
  if (!cpu) return {};
  SlotWiringTable table = WiringFor(boot::GetCpuFamilyCode());
  for (SlotWiring& slot : table) {
    if (!slot.behind_chipset) continue;
    const uint8_t chipset_bus = BusBehind({cpu->link_bus, cpu->link_device, cpu->link_function});
    slot.root_port->bus = BusBehind({chipset_bus, 0, kChipsetSwitchFunction});
  }
  return table;
}

bool IsPresencePinLow(const SlotWiring& slot) {
  const uint8_t pin = slot.presence_pin;
  if (!slot.multiplexer) return !(Hardware::In8(slot_pin::PortOf(pin)) & slot_pin::PortBitOf(pin));
  Hardware::WriteMemory(slot_pin::MultiplexerAddress(pin), *slot.multiplexer);
  const uint64_t control = slot_pin::ControlAddress(pin);
  Hardware::WriteMemory(control,
                        Hardware::ReadMemory<uint32_t>(control) & ~slot_pin::kOutputEnable);
  return !(Hardware::ReadMemory<uint32_t>(control) & slot_pin::kLevel);
}

// The buses from `first` to `last`; none by default.
struct BusRange {
  size_t first = 1;
  size_t last = 0;
};

BusRange BusesBehind(pci::Location port) {
  const uint8_t first = BusBehind(port);
  if (first == kNoBus) return {};
  return {first, ReadConfig<uint8_t>(port, pci::kSubordinateBus)};
}

bool IsDisplayDeviceBehindSlot(pci::Location port) {
  const BusRange buses = BusesBehind(port);
  for (const efi::Handle handle : LocateHandles<efi::PciIoProtocol>()) {
    auto* io = HandleProtocol<efi::PciIoProtocol>(handle);
    uint8_t base_class = 0;
    size_t segment, bus, device, function;
    if (IsOk(io->ReadConfig(io, efi::PciWidth::U8, pci::kBaseClass, 1, &base_class)) &&
        base_class == pci::kDisplayClass &&
        IsOk(io->GetLocation(io, &segment, &bus, &device, &function)) && bus >= buses.first &&
        bus <= buses.last) {
      return true;
    }
  }
  return false;
}

std::optional<uint16_t> FindDisplayVendor(uint8_t bus) {
  for (uint8_t device = 0; device < pci::kDevicesPerBus; ++device) {
    for (uint8_t function = 0; function < pci::kFunctionsPerDevice; ++function) {
      const pci::Location location{bus, device, function};
      const auto vendor = ReadConfig<uint16_t>(location, pci::kVendorId);
      if (vendor == kNoVendor || vendor == 0) continue;
      if (ReadConfig<uint8_t>(location, pci::kBaseClass) == pci::kDisplayClass) return vendor;
    }
  }
  return std::nullopt;
}

int ReadLinkWidth(pci::Location port) {
  if (!(ReadConfig<uint16_t>(port, pci::kStatus) & pci::kHasCapabilities)) return 0;
  uint8_t at = ReadConfig<uint8_t>(port, pci::kFirstCapability);
  for (int step = 0; at != 0 && step < kMostCapabilities; ++step) {
    if (ReadConfig<uint8_t>(port, at) == pci::kExpressCapabilityId) {
      return ReadConfig<uint16_t>(port, at + pci::kLinkStatus) >> pci::kLinkWidthShift &
             pci::kLinkWidthMask;
    }
    at = ReadConfig<uint8_t>(port, at + pci::kNextCapability);
  }
  return 0;
}

CardVendor ClassifyVendor(uint16_t id) {
  if (id == kAmdVendor) return CardVendor::Amd;
  return id == kNvidiaVendor ? CardVendor::Nvidia : CardVendor::Other;
}

VgaSlot ProbeSlotBridge(pci::Location port) {
  const BusRange buses = BusesBehind(port);
  for (size_t bus = buses.first; bus <= buses.last; ++bus) {
    if (const std::optional<uint16_t> vendor = FindDisplayVendor(bus)) {
      return {SlotStatus::Card, ClassifyVendor(*vendor), ReadLinkWidth(port)};
    }
  }
  return {SlotStatus::Empty};
}

// For any number of cards, the board recommends that many of the wired slots, first ones first.
void MarkMisplacedCards(VgaSlotInfo& info, const SlotWiringTable& wiring) {
  size_t earlier_slots = 0;
  for (size_t i = 0; i < kSlotCount; ++i) {
    if (info.slots[i].HasCard() && earlier_slots >= info.populated_count) {
      info.slots[i].status = SlotStatus::MisplacedCard;
    }
    if (wiring[i].root_port) ++earlier_slots;
  }
}

VgaSlotInfo Scan() {
  const SlotWiringTable wiring = FindSlots();
  VgaSlotInfo info;
  std::vector<size_t> populated;
  std::vector<VgaSlot> cards;
  for (size_t i = 0; i < kSlotCount; ++i) {
    if (!wiring[i].root_port) continue;
    const pci::Location port = *wiring[i].root_port;
    if (IsPresencePinLow(wiring[i]) && IsDisplayDeviceBehindSlot(port)) populated.push_back(i);
    const VgaSlot probed = ProbeSlotBridge(port);
    if (probed.HasCard()) {
      cards.push_back(probed);
    } else {
      info.slots[i] = probed;
    }
  }
  for (size_t i = 0; i < std::min(populated.size(), cards.size()); ++i) {
    info.slots[populated[i]] = cards[i];
  }
  info.populated_count = populated.size();
  MarkMisplacedCards(info, wiring);
  return info;
}

struct ScannedSlots {
  VgaSlotInfo info = Scan();
};

}  // namespace

const VgaSlotInfo& ScanVgaSlots() { return Singleton<ScannedSlots>().info; }

}  // namespace tools
