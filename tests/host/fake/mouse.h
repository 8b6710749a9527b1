#pragma once

#include "platform/efi/usb_io.h"
#include "tests/host/fake/service.h"
#include "tests/host/fake/tablet.h"

namespace fake {

// A USB mouse of the boot kind, plugged in while it exists. It says how far it moved, as a real one
// does: a long way in several reports.
class Mouse : public Service<Mouse> {
 public:
  Mouse();
  ~Mouse();

  void MoveBy(int dx, int dy);
  void Hold(Button button);
  void TurnWheel(int8_t steps_up);

  // Whether it was asked for its boot reports before it was listened to.
  bool reports_in_boot_layout() const { return boot_layout_when_listened_; }

 private:
  void Report(int8_t dx, int8_t dy, int8_t wheel);

  Status Control(efi::UsbDeviceRequest* request, efi::UsbDirection direction, uint32_t timeout_ms,
                 void* data, size_t size, uint32_t* result);
  Status Listen(uint8_t endpoint, bool start, size_t interval, size_t size,
                efi::UsbIoProtocol::InterruptCallback listener, void* context);
  Status DescribeDevice(efi::UsbDeviceDescriptor* descriptor);
  Status DescribeInterface(efi::UsbInterfaceDescriptor* descriptor);
  Status DescribeEndpoint(uint8_t index, efi::UsbEndpointDescriptor* descriptor);

  Button held_ = Button::None;
  bool boot_layout_ = false;
  bool boot_layout_when_listened_ = false;
  efi::UsbIoProtocol::InterruptCallback listener_ = nullptr;
  void* context_ = nullptr;
  efi::Handle handle_ = nullptr;
  efi::UsbIoProtocol protocol_{};
};

}  // namespace fake
