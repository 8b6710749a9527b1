#include "board/devices.h"

#include "platform/device_path.h"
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
    BootServices().ConnectController(handle, nullptr, nullptr, recursive);
  }
}

// The stock console drivers take only the devices that a variable lists.
void EnlistConsoles(const char16_t* variable, const Guid& protocol) {
  DevicePath list;
  std::vector<efi::Handle> devices;
  for (const efi::Handle handle : LocateHandles(protocol)) {
    const Result<DevicePath> path = DevicePath::OfHandle(handle);
    if (!path) continue;
    if (!list.empty()) list.Append(efi::NodeKind::EndOfInstance, {});
    list.Append(*path);
    devices.push_back(handle);
  }
  if (devices.empty()) return;
  WriteVariable(GlobalVariable(variable), kStoredRuntimeVariable, list.bytes());
  for (const efi::Handle device : devices) {
    BootServices().DisconnectController(device, nullptr, nullptr);
  }
  Connect(devices, true);
}

}  // namespace

void ConnectDevices() {
  Connect(LocateHandles(efi::kPciRootBridgeIoProtocolGuid), false);
  SignalEventGroup(kRootBridgesConnectedGroup);
  SignalEventGroup(efi::kEndOfDxeGroup);
  Connect(AllHandles(), true);
}

void ConnectConsoles() {
  EnlistConsoles(u"ConOut", efi::GraphicsOutputProtocol::kGuid);
  EnlistConsoles(u"ConIn", efi::SimpleTextInputProtocol::kGuid);
}

}  // namespace board
