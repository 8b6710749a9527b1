/*
 * Plays a USB mouse to the code under test by installing a protocol whose entries lead back to the
 * methods here. The listening code hands Listen a callback, and the test's calls all end in
 * Report, which runs that callback before it returns. Without a listener, reports are dropped.
 * Control notes which layout was last asked for, and Listen copies that note, so a later request
 * does not change what the test sees.
 */
#include "tests/host/fake/mouse.h"

#include <algorithm>

#include "platform/services.h"

namespace fake {
namespace {

// Keeps each step within the signed byte that carries it in a report.
constexpr int kLongestStep = 127;
constexpr uint8_t kSetProtocol = 0x0B;
constexpr uint16_t kBootLayout = 0;

}  // namespace

Mouse::Mouse() {
  protocol_ = {.UsbControlTransfer = FAKE_MEMBER(Mouse::Control),
               .UsbAsyncInterruptTransfer = FAKE_MEMBER(Mouse::Listen),
               .UsbGetDeviceDescriptor = FAKE_MEMBER(Mouse::DescribeDevice),
               .UsbGetInterfaceDescriptor = FAKE_MEMBER(Mouse::DescribeInterface),
               .UsbGetEndpointDescriptor = FAKE_MEMBER(Mouse::DescribeEndpoint)};
  IgnoreStatus(InstallProtocol(handle_, protocol_),
               "the fake goes on whatever this returns, as the firmware does");
}

Mouse::~Mouse() {
  IgnoreStatus(UninstallProtocol(handle_, protocol_), "the mouse is gone either way");
}

void Mouse::MoveBy(int dx, int dy) {
  // The body runs at least once, so MoveBy(0, 0) still sends a report. MoveBy(300, -10) sends
  // (127, -10), (127, 0) and (46, 0).
  do {
    const int step_x = std::clamp(dx, -kLongestStep, kLongestStep);
    const int step_y = std::clamp(dy, -kLongestStep, kLongestStep);
    Report(step_x, step_y, 0);
    dx -= step_x;
    dy -= step_y;
  } while (dx != 0 || dy != 0);
}

void Mouse::Hold(Button button) {
  held_ = button;
  Report(0, 0, 0);
}

void Mouse::TurnWheel(int8_t steps_up) { Report(0, 0, steps_up); }

void Mouse::Report(int8_t dx, int8_t dy, int8_t wheel) {
  // The held button goes into every report, so moving between Hold(Button::Left) and
  // Hold(Button::None) is a drag.
  uint8_t report[] = {static_cast<uint8_t>(held_), static_cast<uint8_t>(dx),
                      static_cast<uint8_t>(dy), static_cast<uint8_t>(wheel)};
  if (listener_)
    IgnoreStatus(listener_(report, sizeof report, context_, 0),
                 "the fake goes on whatever this returns, as the firmware does");
}

Status Mouse::Control(efi::UsbDeviceRequest* request, efi::UsbDirection, uint32_t, void*, size_t,
                      uint32_t* result) {
  *result = 0;
  // Other requests succeed without any effect.
  if (request->Request == kSetProtocol) boot_layout_ = request->Value == kBootLayout;
  return Status::Success;
}

Status Mouse::Listen(uint8_t, bool start, size_t, size_t,
                     efi::UsbIoProtocol::InterruptCallback listener, void* context) {
  listener_ = start ? listener : nullptr;
  // Stopping overwrites the context too, but Report reads it only while a listener is set.
  context_ = context;
  boot_layout_when_listened_ = boot_layout_;
  return Status::Success;
}

Status Mouse::DescribeDevice(efi::UsbDeviceDescriptor* descriptor) {
  *descriptor = {.IdVendor = 0x1209, .IdProduct = 0x0001};
  return Status::Success;
}

Status Mouse::DescribeInterface(efi::UsbInterfaceDescriptor* descriptor) {
  *descriptor = {
      .NumEndpoints = 1, .InterfaceClass = 3, .InterfaceSubClass = 1, .InterfaceProtocol = 2};
  return Status::Success;
}

Status Mouse::DescribeEndpoint(uint8_t, efi::UsbEndpointDescriptor* descriptor) {
  *descriptor = {.EndpointAddress = 0x81, .Attributes = 3, .MaxPacketSize = 4, .Interval = 10};
  return Status::Success;
}

}  // namespace fake
