// Which drive is on which of the board's connectors.

#include <algorithm>
#include <array>

#include "engine/boot/identity/connectors.h"
#include "engine/boot/identity/platform_identity.h"
#include "platform/efi/pci_io.h"
#include "platform/format.h"
#include "platform/hardware.h"
#include "platform/pci_registers.h"
#include "platform/protocols/chipset_port.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "setup/board/board_info.h"
#include "setup/board/drive_identity.h"
#include "setup/board/text_colours.h"

namespace setup {
namespace {

// The subclass byte in PCI configuration space. For a mass storage controller the value 1 means
// IDE.
constexpr uint8_t kSubclassRegister = 0x0A;
constexpr uint8_t kIdeSubclass = 1;
constexpr uint8_t kChipsetSataFunction = 1;

constexpr uint64_t kGigabyte = 1'000'000'000;
constexpr uint64_t kTenthOfGigabyte = kGigabyte / 10;

// On bus 0.
struct Location {
  bool operator==(const Location&) const = default;

  uint8_t device;
  uint8_t function;
};

// Indexed by the bridge number from the chipset record, so the order of the entries matters:
// number 5 is device 1, function 1.
constexpr Location kRootPorts[] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {1, 1}, {1, 2},
                                   {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {3, 1}, {3, 2},
                                   {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {4, 1}};

struct StoragePortTexts {
  std::array<Text, kStoragePortCount> of_port;
};

StoragePortTexts& PortTexts() { return Singleton<StoragePortTexts>(); }

// Maps a disk to a connector in two steps: the subclass of its controller is read first, then the
// disk's channel goes through the lookup that fits that controller and mode.
class PortFinder {
 public:
  PortFinder(const boot::IntegratedController& integrated, Location chipset_link,
             efi::PciRootBridgeIoProtocol& root_bridge)
      : integrated_(integrated), chipset_link_(chipset_link), root_bridge_(root_bridge) {}

  // Aborted when the scan cannot go on; any other failure skips this disk.
  Result<uint64_t> PortOf(const DevicePath& path, efi::DiskInfoProtocol& disk) const {
    const std::optional<efi::PciNode> node = path.Find<efi::PciNode>();
    if (!node) return Status::NotFound;
    const Location location{node->Device, node->Function};
    // A disk on neither the chipset link nor the integrated controller ends here with NotFound,
    // before it is asked for its channel.
    ASSIGN_OR_RETURN(const uint8_t subclass, SubclassOf(location, path));
    uint32_t channel = 0;
    uint32_t device = 0;
    RETURN_IF_ERROR(disk.WhichIde(&disk, &channel, &device));

    // IDE is tested first, whichever controller it is, because the connector then depends on
    // channel and device together. In the other cases the channel alone decides.
    const std::optional<unsigned> connector =
        subclass == kIdeSubclass    ? boot::IdeConnector(path, channel, device)
        : location == chipset_link_ ? boot::ChipsetConnector(channel)
                                    : integrated_.ConnectorOf(channel);
    if (!connector) return Status::NotFound;
    return *connector;
  }

 private:
  // The place to read depends on the controller: behind the link for the chipset, behind a bridge
  // if the integrated controller has a function there, and otherwise at the location itself on bus
  // 0.
  Result<uint8_t> SubclassOf(Location location, const DevicePath& path) const {
    if (location == chipset_link_) return ChipsetSubclass(path);
    if (!integrated_.Holds(path)) return Status::NotFound;
    if (const std::optional<uint8_t> function = integrated_.function_behind_bridge) {
      return SubclassBehind(location, *function);
    }
    return ReadSubclass(0, location);
  }

  Result<uint8_t> ChipsetSubclass(const DevicePath& path) const {
    if (boot::IsAhciOrNvmeController(path)) return Status::NotFound;
    const auto* chipset = LocateProtocol<ChipsetPortProtocol>();
    // Without the record, or without a bridge number in it, no disk behind the chipset link can be
    // placed, so Aborted ends the whole scan. A number beyond the table gives NotFound, which
    // skips this disk alone.
    if (!chipset || !chipset->record) return Status::Aborted;
    const uint8_t bridge = chipset->record->link_bridge;
    if (bridge == ChipsetPortRecord::kNoBridge) return Status::Aborted;
    if (bridge >= std::size(kRootPorts)) return Status::NotFound;
    return SubclassBehind(kRootPorts[bridge], kChipsetSataFunction);
  }

  // The bridge's secondary bus number is the bus directly behind it, and the controller is
  // expected there as device 0.
  Result<uint8_t> SubclassBehind(Location bridge, uint8_t function) const {
    const auto bus = Hardware::ReadMemory<uint8_t>(
        PciConfigAddress(bridge.device, bridge.function, pci::kSecondaryBus));
    return ReadSubclass(bus, {0, function});
  }

  Result<uint8_t> ReadSubclass(uint8_t bus, Location at) const {
    const uint64_t address =
        efi::PciRootBridgeIoProtocol::Address(bus, at.device, at.function, kSubclassRegister);
    uint8_t subclass = 0;
    RETURN_IF_ERROR(
        root_bridge_.ReadConfig(&root_bridge_, efi::PciWidth::U8, address, 1, &subclass));
    return subclass;
  }

  boot::IntegratedController integrated_;
  Location chipset_link_;
  efi::PciRootBridgeIoProtocol& root_bridge_;
};

// Empty unless the processor entry, the integrated controller and the root bridge are all found,
// since PortOf relies on each of them.
std::optional<PortFinder> MakePortFinder() {
  const Result<boot::CpuTableEntry> cpu = boot::GetCpuTableEntry();
  const std::optional<boot::IntegratedController> integrated = boot::FindIntegratedController();
  auto* root_bridge = LocateProtocol<efi::PciRootBridgeIoProtocol>();
  if (!cpu || !integrated || !root_bridge) return std::nullopt;
  return PortFinder(*integrated, {cpu->link_device, cpu->link_function}, *root_bridge);
}

// Ports count from 0 and labels from 1, so port 0 is SATA6G_1.
Text SataLabel(size_t port) { return FormatWideString(u"SATA6G_%d", port + 1); }
Text PortLabel(size_t port) { return port == boot::kM2Connector ? u"M.2" : SataLabel(port); }

// Sizes are decimal and cut off, not rounded: 500,107,862,016 bytes is 500 gigabytes with
// 107,862,016 left over, which holds one tenth, so the text says 500.1GB. Packet devices get no
// size.
Text DescribeDrive(size_t port, const DriveIdentity& drive) {
  if (drive.is_packet_device) return Labelled(SataLabel(port), drive.model + u" ATAPI");
  return Labelled(PortLabel(port),
                  FormatWideString(u"%s (%d.%dGB)", drive.model, drive.capacity / kGigabyte,
                                   drive.capacity % kGigabyte / kTenthOfGigabyte));
}

StoragePortTexts BuildStoragePortTexts() {
  StoragePortTexts texts;
  // All ports start out as absent, so that a scan which is cut short or cannot begin still leaves
  // a text for each port.
  for (size_t port = 0; port < kStoragePortCount; ++port) {
    texts.of_port[port] = Labelled(PortLabel(port), kAbsent);
  }
  const std::optional<PortFinder> finder = MakePortFinder();
  if (!finder) return texts;

  for (const efi::Handle handle : LocateHandles<efi::DiskInfoProtocol>()) {
    efi::DiskInfoProtocol& disk = *HandleProtocol<efi::DiskInfoProtocol>(handle);
    const Result<uint64_t> port = finder->PortOf(DevicePath::OfHandle(handle).value_or({}), disk);
    if (port.status() == Status::Aborted) break;
    // A connector number beyond the array has no text to fill, so its disk is passed over.
    if (!port || *port >= kStoragePortCount) continue;
    // When the identity cannot be read, the port keeps the text it has. If two disks map to the
    // same port, the later handle wins.
    if (const Result<DriveIdentity> drive = DriveIdentity::Read(disk)) {
      texts.of_port[*port] = DescribeDrive(*port, *drive);
    }
  }
  return texts;
}

}  // namespace

// Has to run before GetStoragePortText has anything to show. The texts are a snapshot: a disk that
// appears later is missing until this runs again.
void InitBoardInfo() { PortTexts() = BuildStoragePortTexts(); }

Text GetStoragePortText(size_t port) {
  return port < kStoragePortCount ? PortTexts().of_port[port] : Text();
}

}  // namespace setup
