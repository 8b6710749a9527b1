#include "engine/boot/identity/connectors.h"

#include <algorithm>

#include "engine/boot/identity/platform_identity.h"
#include "platform/efi/block_io.h"
#include "platform/efi/pci_io.h"
#include "platform/services.h"

namespace boot {
namespace {

constexpr uint32_t kIdentityRegister = 0x00;
constexpr uint32_t kClassRegister = 0x0A;

constexpr uint32_t kChipsetSataIds[] = {0x43B51022, 0x43B61022, 0x43B71022, 0x43B81022, 0x43C81022};

// Each processor's own controller: where it sits and which port goes to the M.2 socket.
constexpr IntegratedController kIntegratedControllers[] = {
    {.signature = 0x660F00, .device = 0x11, .function = 0, .m2_port = 1},
    {.signature = 0x800F00, .device = 8, .function = 1, .function_behind_bridge = 2, .m2_port = 3},
    {.signature = 0x810F00, .device = 8, .function = 2, .function_behind_bridge = 0, .m2_port = 1},
    {.signature = 0x870F00, .device = 8, .function = 3, .function_behind_bridge = 0, .m2_port = 5},
};

constexpr uint8_t kChipsetConnectors[] = {0, 1, 4, 5, 2, 3, 6, 7};

// In IDE mode a second function has the third and fourth channel. The masters of a function's
// two channels come first on the board, then their slaves: each drive has a connector of its own.
constexpr uint8_t kSecondIdeFunction = 5;
constexpr uint32_t kIdeChannels = 2;
constexpr uint32_t kDevicesPerChannel = 2;
constexpr unsigned kConnectorsPerIdeFunction = kIdeChannels * kDevicesPerChannel;

std::optional<efi::PciNode> NearestPciNode(const DevicePath& path) {
  std::optional<efi::PciNode> nearest;
  for (const DevicePathNode& node : path.Nodes()) {
    if (const auto pci = node.As<efi::PciNode>()) nearest = pci;
  }
  return nearest;
}

std::optional<unsigned> SataConnector(const DiskController& controller, const DevicePath& path,
                                      uint32_t port) {
  if (controller.IsChipsetSata()) return ChipsetConnector(port);
  const std::optional<IntegratedController> integrated = FindIntegratedController();
  if (!integrated || !integrated->Holds(path)) return std::nullopt;
  return integrated->ConnectorOf(port);
}

efi::NodeKind LastMessagingNode(const DevicePath& path) {
  efi::NodeKind last{};
  for (const DevicePathNode& node : path.Nodes()) {
    if (node.type() == efi::NodeType::Messaging) last = node.kind;
  }
  return last;
}

}  // namespace

bool IntegratedController::Holds(const DevicePath& path) const {
  const std::optional<efi::PciNode> first = path.Find<efi::PciNode>();
  return first && first->Device == device && first->Function == function;
}

std::optional<unsigned> IntegratedController::ConnectorOf(uint64_t port) const {
  if (port == m2_port) return kM2Connector;
  return port < kM2Connector ? std::optional<unsigned>(port) : std::nullopt;
}

std::optional<unsigned> ChipsetConnector(uint64_t port) {
  if (port >= std::size(kChipsetConnectors)) return std::nullopt;
  return kChipsetConnectors[port];
}

std::optional<unsigned> IdeConnector(const DevicePath& path, uint32_t channel, uint32_t device) {
  const std::optional<efi::PciNode> controller = NearestPciNode(path);
  if (!controller || channel >= kIdeChannels || device >= kDevicesPerChannel) return std::nullopt;
  const unsigned first = controller->Function == kSecondIdeFunction ? kConnectorsPerIdeFunction : 0;
  return first + channel + kIdeChannels * device;
}

std::optional<IntegratedController> FindIntegratedController() {
  const Result<CpuTableEntry> cpu = GetCpuTableEntry();
  if (!cpu) return std::nullopt;
  for (const IntegratedController& integrated : kIntegratedControllers) {
    if (integrated.signature == cpu->signature) return integrated;
  }
  return std::nullopt;
}

std::optional<DiskController> DiskController::OnPath(const DevicePath& path) {
  const Result<LocatedDevice> found = LocateDevicePath(efi::PciIoProtocol::kGuid, path);
  if (!found) return std::nullopt;
  DiskController controller;
  if (const std::optional<efi::PciNode> nearest = NearestPciNode(path)) {
    controller = {nearest->Device, nearest->Function};
  }
  auto* pci = HandleProtocol<efi::PciIoProtocol>(found->handle);
  ReadIfPossible(
      pci->ReadConfig(pci, efi::PciWidth::U32, kIdentityRegister, 1, &controller.identity));
  ReadIfPossible(
      pci->ReadConfig(pci, efi::PciWidth::U16, kClassRegister, 1, &controller.pci_class));
  return controller;
}

bool DiskController::IsChipsetSata() const {
  return device == 0 && function == 1 &&
         std::count(std::begin(kChipsetSataIds), std::end(kChipsetSataIds), identity);
}

std::optional<unsigned> GetDrivePortNumber(efi::Handle drive) {
  const DevicePath path = DevicePath::OfHandle(drive).value_or({});
  const efi::NodeKind bus = LastMessagingNode(path);
  const std::optional<DiskController> controller = DiskController::OnPath(path);
  auto* info = HandleProtocol<efi::DiskInfoProtocol>(drive);
  // In AHCI mode the channel is the port.
  uint32_t channel = 0;
  uint32_t device = 0;
  if (bus == efi::NodeKind::Nvme || !controller || !info ||
      IsError(info->WhichIde(info, &channel, &device))) {
    return std::nullopt;
  }
  if (bus != efi::NodeKind::Atapi) return SataConnector(*controller, path, channel);
  return IdeConnector(path, channel, device);
}

}  // namespace boot
