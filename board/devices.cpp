#include "board/devices.h"

#include "board/console/keyboard_controller.h"
#include "platform/device_path.h"
#include "platform/efi/deferred_image_load.h"
#include "platform/efi/graphics_output.h"
#include "platform/efi/pci_io.h"
#include "platform/efi/text_input.h"
#include "platform/event.h"
#include "platform/services.h"
#include "platform/variables.h"

namespace board {
namespace {

// The stock firmware builds its ACPI tables when this is signalled.
constexpr Guid kRootBridgesConnectedGroup{"24A2D66F-EEDD-4086-9042-F26E4797EE69"};

void Connect(const std::vector<efi::Handle>& handles, bool recursive) {
  for (const efi::Handle handle : handles) {
    IgnoreStatus(BootServices().ConnectController(handle, nullptr, nullptr, recursive),
                 "a controller that no driver takes is simply left unconnected");
  }
}

// The stock driver of the legacy devices, the PS/2 keyboard among them, takes only a bridge that
// decodes both ports and memory.
void EnableIsaBridge() {
  constexpr uint32_t kClassRegister = 0x0A;
  constexpr uint16_t kIsaBridgeClass = 0x0601;
  for (const efi::Handle handle : LocateHandles<efi::PciIoProtocol>()) {
    auto* device = HandleProtocol<efi::PciIoProtocol>(handle);
    uint16_t device_class = 0;
    IgnoreStatus(device->ReadConfig(device, efi::PciWidth::U16, kClassRegister, 1, &device_class),
                 "a device that cannot be read is not taken for the bridge");
    if (device_class != kIsaBridgeClass) continue;
    IgnoreStatus(device->Attributes(device, efi::PciAttributeOperation::Enable,
                                    efi::kPciDecodeIo | efi::kPciDecodeMemory, nullptr),
                 "a bridge that refuses keeps its decoding as it was");
  }
}

// Drivers from the cards' option ROMs, which the security policy held back until End of DXE.
// Images meant to boot wait for the boot flow, which loads them itself.
void StartDeferredDrivers() {
  for (const efi::Handle handle : LocateHandles<efi::DeferredImageLoadProtocol>()) {
    auto* deferred = HandleProtocol<efi::DeferredImageLoadProtocol>(handle);
    const efi::DevicePathProtocol* path = nullptr;
    void* image = nullptr;
    size_t size = 0;
    bool boot_option = false;
    for (size_t index = 0;
         IsOk(deferred->GetImageInfo(deferred, index, &path, &image, &size, &boot_option));
         ++index) {
      efi::Handle driver = nullptr;
      if (boot_option ||
          IsError(BootServices().LoadImage(false, ImageHandle(), path, image, size, &driver))) {
        continue;
      }
      // A driver that fails is unloaded by the firmware; the others are still worth starting.
      IgnoreStatus(
          BootServices().StartImage(driver, nullptr, nullptr),
          "a stock driver that fails to start leaves only its own device without a driver");
    }
  }
}

// The stock console drivers take only the devices that a variable lists.
void EnlistConsoles(const char16_t* variable, const Guid& protocol) {
  DevicePath list;
  std::vector<efi::Handle> devices;
  for (const efi::Handle handle : LocateHandles(protocol)) {
    const Result<DevicePath> path = DevicePath::OfHandle(handle);
    if (!path || path->Contains(efi::NodeKind::Uart)) continue;
    if (!list.empty()) list.Append(efi::NodeKind::EndOfInstance, {});
    list.Append(*path);
    devices.push_back(handle);
  }
  if (devices.empty()) return;
  WriteVariableIfPossible(GlobalVariable(variable), kStoredRuntimeVariable, list.bytes());
  // Connecting again is enough for the console driver to take what it refused before the
  // variable listed it. Stopping the devices first would also stop their own drivers: the
  // keyboard's cannot stop while a key is held, and what it holds would be lost.
  Connect(devices, true);
}

}  // namespace

void ConnectDevices() {
  Connect(LocateHandles(efi::kPciRootBridgeIoProtocolGuid), false);
  EnableIsaBridge();
  SignalEventGroupQuietly(kRootBridgesConnectedGroup);
  SignalEventGroupQuietly(efi::kEndOfDxeGroup);
  StartDeferredDrivers();
  keyboard_controller::HoldKeyboardForItsDriver();
  Connect(AllHandles(), true);
}

void ConnectConsoles() {
  EnlistConsoles(u"ConOut", efi::GraphicsOutputProtocol::kGuid);
  EnlistConsoles(u"ConIn", efi::SimpleTextInputProtocol::kGuid);
}

}  // namespace board
