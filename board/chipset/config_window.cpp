#include "board/chipset/config_window.h"

#include "board/chipset/registers.h"
#include "platform/efi/pci_io.h"
#include "platform/pci_registers.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr uint64_t kDeviceSize = PciConfigAddress(1, 0, 0) - kPciConfigWindow;
constexpr uint64_t kFunctionSize = PciConfigAddress(0, 1, 0) - kPciConfigWindow;
constexpr uint64_t kClassicRegisters = 0x100;
constexpr uint64_t kNobodyAnswers = ~uint64_t{0};

uint64_t ReadConfig(uint64_t at, size_t width) {
  auto* bridge = LocateProtocol<efi::PciRootBridgeIoProtocol>();
  const uint64_t offset = at % kFunctionSize;
  if (!bridge || offset + width > kClassicRegisters) return kNobodyAnswers;
  const uint64_t address = efi::PciRootBridgeIoProtocol::Address(
      0, at / kDeviceSize, at % kDeviceSize / kFunctionSize, offset);
  uint64_t value = 0;
  const Status status = bridge->ReadConfig(bridge, efi::PciWidth::U8, address, width, &value);
  return IsOk(status) ? value : kNobodyAnswers;
}

}  // namespace

void InstallConfigWindow() {
  ChipsetRegisters().Map(RegisterSpace::Memory, kPciConfigWindow, pci::kDevicesPerBus * kDeviceSize,
                         ReadConfig);
}

}  // namespace board
