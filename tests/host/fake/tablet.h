#pragma once

#include "platform/efi/usb_io.h"
#include "tests/host/fake/service.h"

namespace fake {

enum class Button : uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };

// The virtual machine's USB tablet. Each call sends one report to whoever listens.
class Tablet : public Service<Tablet> {
 public:
  void Install();

  // In pixels of the display's current mode.
  void MoveTo(int x, int y);
  void Hold(Button button);
  void TurnWheel(int8_t steps_up);

 private:
  void Report(int8_t wheel);

  Status Listen(uint8_t endpoint, bool start, size_t interval, size_t size,
                efi::UsbIoProtocol::InterruptCallback listener, void* context);
  Status DescribeDevice(efi::UsbDeviceDescriptor* descriptor);
  Status DescribeInterface(efi::UsbInterfaceDescriptor* descriptor);
  Status DescribeEndpoint(uint8_t index, efi::UsbEndpointDescriptor* descriptor);

  static constexpr int kRange = 0x8000;

  uint16_t x_ = kRange / 2;
  uint16_t y_ = kRange / 2;
  Button held_ = Button::None;
  efi::UsbIoProtocol::InterruptCallback listener_ = nullptr;
  void* context_ = nullptr;
  efi::UsbIoProtocol protocol_{};
};

}  // namespace fake
