/*
 * Plays a USB tablet that reports absolute positions. Install offers the protocol, Listen stores
 * the callback, and the test's calls change the state and pass it on through Report. Without a
 * listener the state still changes, but nothing is sent.
 */
#include "tests/host/fake/tablet.h"

#include <algorithm>

#include "platform/byte_writer.h"
#include "platform/services.h"
#include "tests/host/fake/display.h"

namespace fake {

void Tablet::Install() {
  protocol_ = {.UsbAsyncInterruptTransfer = FAKE_MEMBER(Tablet::Listen),
               .UsbGetDeviceDescriptor = FAKE_MEMBER(Tablet::DescribeDevice),
               .UsbGetInterfaceDescriptor = FAKE_MEMBER(Tablet::DescribeInterface),
               .UsbGetEndpointDescriptor = FAKE_MEMBER(Tablet::DescribeEndpoint)};
  IgnoreStatus(InstallProtocol(protocol_),
               "the fake goes on whatever this returns, as the firmware does");
}

void Tablet::MoveTo(int x, int y) {
  const auto middle_of = [](int pixel, int pixels) {
    // Aims at the middle of the pixel, so that scaling back with rounding down finds the same one.
    // On a width of 800, pixel 0 becomes 20 and pixel 799 becomes 32747. Pixels outside the screen
    // end up at the limits of the range.
    return std::clamp((2 * pixel + 1) * kRange / (2 * pixels), 0, kRange - 1);
  };
  x_ = middle_of(x, Display::Get().width());
  y_ = middle_of(y, Display::Get().height());
  Report(0);
}

void Tablet::Hold(Button button) {
  // Replaces the button held before, so Button::None releases it.
  held_ = button;
  Report(0);
}

void Tablet::TurnWheel(int8_t steps_up) { Report(steps_up); }

void Tablet::Report(int8_t wheel) {
  // Each report carries the whole state, so a click or a wheel turn repeats the last position.
  ByteVector report = ByteWriter().Write(held_).U16(x_).U16(y_).Write(wheel).Take();
  if (listener_)
    IgnoreStatus(listener_(report.data(), report.size(), context_, 0),
                 "the fake goes on whatever this returns, as the firmware does");
}

Status Tablet::Listen(uint8_t, bool start, size_t, size_t,
                      efi::UsbIoProtocol::InterruptCallback listener, void* context) {
  listener_ = start ? listener : nullptr;
  context_ = context;
  return Status::Success;
}

Status Tablet::DescribeDevice(efi::UsbDeviceDescriptor* descriptor) {
  *descriptor = {.IdVendor = 0x0627, .IdProduct = 0x0001};
  return Status::Success;
}

Status Tablet::DescribeInterface(efi::UsbInterfaceDescriptor* descriptor) {
  *descriptor = {.NumEndpoints = 1, .InterfaceClass = 3};
  return Status::Success;
}

Status Tablet::DescribeEndpoint(uint8_t, efi::UsbEndpointDescriptor* descriptor) {
  *descriptor = {.EndpointAddress = 0x81, .Attributes = 3, .MaxPacketSize = 8, .Interval = 4};
  return Status::Success;
}

}  // namespace fake
