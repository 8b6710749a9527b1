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

// In IDE mode a second function has the third and fourth channel.
constexpr uint8_t kSecondIdeFunction = 5;
constexpr uint8_t kIdeConnectors[] = {0, 1, 2, 3, 4, 5, 6, 5};

std::optional<unsigned> LookUp(std::span<const uint8_t> connectors, uint64_t port) {
  return port < connectors.size() ? std::optional<unsigned>(connectors[port]) : std::nullopt;
}

std::optional<unsigned> SataConnector(const DiskController& controller, const DevicePath& path,
                                      uint32_t port) {
  if (controller.IsChipsetSata()) return LookUp(kChipsetConnectors, port);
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
  for (const DevicePathNode& node : path.Nodes()) {
    if (const auto pci = node.As<efi::PciNode>()) controller = {pci->Device, pci->Function};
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
  uint32_t port = 0;
  uint32_t channel = 0;
  if (bus == efi::NodeKind::Nvme || !controller || !info ||
      IsError(info->WhichIde(info, &port, &channel))) {
    return std::nullopt;
  }
  if (bus != efi::NodeKind::Atapi) return SataConnector(*controller, path, port);
  const uint64_t first_channel = controller->function == kSecondIdeFunction ? 2 : 0;
  return LookUp(kIdeConnectors, port + 2 * (first_channel + channel));
}

}  // namespace boot
