/*
 * Merges the reports of a USB tablet, USB boot mice and the PS/2 mouse into one queue of pointer
 * states, which the protocol's caller reads one at a time. Mice go through MoveBy, which adds
 * their steps to the aim, while the tablet's absolute position is scaled to the range; both end in
 * Report, which queues the move, then the button, then the wheel. GetPosition takes the next state
 * and GetButtonCode answers for that same state, so the position must be read first. Methods that
 * change the queue from the caller's side raise the priority to hold off reports.
 */
#include "board/console/pointer_device.h"

#include <algorithm>
#include <cstdlib>

#include "platform/byte_reader.h"
#include "platform/entry.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr uint16_t kTabletVendor = 0x0627;
constexpr uint8_t kHidClass = 3;
constexpr uint8_t kNoBootProtocol = 0;
constexpr uint8_t kBootSubclass = 1;
constexpr uint8_t kMouseProtocol = 2;
constexpr size_t kPollIntervalMs = 8;

// Asks a HID interface for its boot reports, whose layout every boot mouse shares.
constexpr uint8_t kClassRequestToInterface = 0x21;
constexpr uint8_t kSetProtocol = 0x0B;
constexpr uint16_t kBootReports = 0;
constexpr uint32_t kRequestTimeoutMs = 100;

#pragma pack(push, 1)
// Packed because x lies at offset 1; with normal alignment it would move to offset 2 and the
// struct would grow to 8 bytes.
struct TabletReport {
  uint8_t buttons;
  uint16_t x;
  uint16_t y;
  int8_t wheel;
};
static_assert(sizeof(TabletReport) == 6);

// What follows these is the mouse's own; most put the wheel next.
struct MouseReport {
  uint8_t buttons;
  int8_t dx;
  int8_t dy;
};
static_assert(sizeof(MouseReport) == 3);
#pragma pack(pop)

constexpr int32_t kAxisRange = 0x8000;
constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kRightButton = 2;
constexpr uint8_t kMiddleButton = 4;

// Any move cancels a click, so an unsteady hand gets this many pixels.
constexpr int32_t kClickSlack = 3;
// Tested once per report, not per entry, so a report with many wheel steps can pass it until the
// next report trims the queue to 63.
constexpr size_t kLongestQueue = 64;

enum class UsbPointer { None, Tablet, Mouse };

UsbPointer KindOf(efi::UsbIoProtocol& usb) {
  efi::UsbDeviceDescriptor device{};
  efi::UsbInterfaceDescriptor interface {};
  if (IsError(usb.UsbGetDeviceDescriptor(&usb, &device)) ||
      IsError(usb.UsbGetInterfaceDescriptor(&usb, &interface)) ||
      interface.InterfaceClass != kHidClass) {
    return UsbPointer::None;
  }
  // Tested before the vendor, so a boot mouse counts as a mouse whoever made it.
  if (interface.InterfaceSubClass == kBootSubclass && interface.InterfaceProtocol == kMouseProtocol)
    return UsbPointer::Mouse;
  if (device.IdVendor == kTabletVendor && interface.InterfaceProtocol == kNoBootProtocol)
    return UsbPointer::Tablet;
  return UsbPointer::None;
}

void AskForBootReports(efi::UsbIoProtocol& usb) {
  efi::UsbInterfaceDescriptor interface {};
  IgnoreStatus(usb.UsbGetInterfaceDescriptor(&usb, &interface), "read once already");
  efi::UsbDeviceRequest request{.RequestType = kClassRequestToInterface,
                                .Request = kSetProtocol,
                                .Value = kBootReports,
                                .Index = interface.InterfaceNumber};
  uint32_t result = 0;
  IgnoreStatus(usb.UsbControlTransfer(&usb, &request, efi::UsbDirection::None, kRequestTimeoutMs,
                                      nullptr, 0, &result),
               "a boot mouse starts in a layout that begins as the boot layout does");
}

// The result holds one button at a time: left wins over right, and right over middle, so a value
// of 3 gives Left.
PointerButtonCode ButtonCode(uint8_t buttons) {
  if (buttons & kLeftButton) return PointerButtonCode::Left;
  if (buttons & kRightButton) return PointerButtonCode::Right;
  return buttons & kMiddleButton ? PointerButtonCode::Third : PointerButtonCode::None;
}

}  // namespace

void PointerDevice::Install() {
  protocol_ = {.Initialize = PROTOCOL_MEMBER(PointerDevice::Initialize),
               .SetRange = PROTOCOL_MEMBER(PointerDevice::SetRange),
               .Start = PROTOCOL_MEMBER(PointerDevice::Start),
               .Stop = PROTOCOL_MEMBER(PointerDevice::Stop),
               .GetPosition = PROTOCOL_MEMBER(PointerDevice::GetPosition),
               .SetSpeed = PROTOCOL_MEMBER(PointerDevice::IgnoreSetting),
               .GetButtonCode = PROTOCOL_MEMBER(PointerDevice::GetButtonCode),
               .Flush = PROTOCOL_MEMBER(PointerDevice::Flush),
               .SetReportMode = PROTOCOL_MEMBER(PointerDevice::IgnoreSetting),
               .IsBusy = PROTOCOL_MEMBER(PointerDevice::IsBusy),
               .Service = PROTOCOL_MEMBER(PointerDevice::Service)};
  InstallFixedProtocol(protocol_);
  usb_arrival_ =
      Event::OnProtocol(efi::UsbIoProtocol::kGuid, [this] { ListenToNewPointers(); }).value_or({});
  // Signalled once by hand, so that pointers connected before the registration are found too.
  if (usb_arrival_) usb_arrival_.Signal();
}

void PointerDevice::ListenToNewPointers() {
  void* found = nullptr;
  // A lookup by registration yields interfaces it has not returned before, so the loop ends after
  // the new ones and does not listen to one twice.
  while (IsOk(BootServices().LocateProtocol(&efi::UsbIoProtocol::kGuid, usb_arrival_.registration(),
                                            &found))) {
    auto& usb = *static_cast<efi::UsbIoProtocol*>(found);
    switch (KindOf(usb)) {
      case UsbPointer::Tablet:
        Listen(usb, PROTOCOL_FUNCTION(PointerDevice::OnTabletReport));
        break;
      case UsbPointer::Mouse:
        AskForBootReports(usb);
        Listen(usb, PROTOCOL_FUNCTION(PointerDevice::OnMouseReport));
        break;
      case UsbPointer::None:
        break;
    }
  }
}

void PointerDevice::Listen(efi::UsbIoProtocol& usb,
                           efi::UsbIoProtocol::InterruptCallback on_report) {
  efi::UsbEndpointDescriptor endpoint{};
  // Takes the interface's first endpoint as the one that reports.
  if (IsError(usb.UsbGetEndpointDescriptor(&usb, 0, &endpoint))) return;
  IgnoreStatus(usb.UsbAsyncInterruptTransfer(&usb, endpoint.EndpointAddress, true, kPollIntervalMs,
                                             endpoint.MaxPacketSize, on_report, nullptr),
               "a pointer that refuses to report is a pointer that never moves");
}

Status PointerDevice::OnTabletReport(void* data, size_t size, void*, uint32_t result) {
  const std::optional<TabletReport> report = ReadAt<TabletReport>(BytesAt(data, size));
  // A failed or short report is refused before it can touch the queue.
  if (result != 0 || !report) return Status::DeviceError;
  // With left_ at 0 and a width of 1024, 0x4000 gives 16384 * 1024 / 32768 = 512, and 0x7FFF gives
  // 1023, the last column.
  Report(left_ + report->x * width_ / kAxisRange, top_ + report->y * height_ / kAxisRange,
         report->buttons, report->wheel);
  return Status::Success;
}

Status PointerDevice::OnMouseReport(void* data, size_t size, void*, uint32_t result) {
  const Bytes bytes = BytesAt(data, size);
  const std::optional<MouseReport> report = ReadAt<MouseReport>(bytes);
  if (result != 0 || !report) return Status::DeviceError;
  // The wheel byte is optional: a report of 3 bytes counts as no wheel movement.
  const int8_t wheel = ReadAt<int8_t>(bytes, sizeof(MouseReport)).value_or(0);
  MoveBy({report->dx, report->dy, report->buttons, wheel});
  return Status::Success;
}

void PointerDevice::MoveBy(const MouseMove& move) {
  // Adds to the aim and not to the newest queued state, which stands still while small moves are
  // ignored. After a press, four steps of 1 thus add up to 4 and pass the slack of 3. The clamp
  // needs a range of at least one pixel, which SetRange ensures.
  Report(std::clamp(aim_x_ + move.dx, left_, left_ + width_ - 1),
         std::clamp(aim_y_ + move.dy, top_, top_ + height_ - 1), move.buttons, move.wheel);
}

void PointerDevice::Report(int32_t x, int32_t y, uint8_t buttons, int8_t wheel) {
  idle_.NoteInput();
  while (queue_.size() >= kLongestQueue) queue_.pop_front();

  aim_x_ = x;
  aim_y_ = y;
  // Queued under the old button, so a press that comes with a move takes effect at the new place.
  MoveTo(x, y);
  const PointerButtonCode held = ButtonCode(buttons);
  SetButton(held);
  // A wheel value of 2 queues up, none, up, none. Without the None between them, SetButton would
  // drop the second step as a repeat. Steps made while a button is held are ignored.
  for (int step = 0; step < std::abs(wheel) && held == PointerButtonCode::None; ++step) {
    SetButton(wheel > 0 ? PointerButtonCode::WheelUp : PointerButtonCode::WheelDown);
    SetButton(PointerButtonCode::None);
  }
}

void PointerDevice::MoveTo(int32_t x, int32_t y) {
  // A copy, since Newest returns a reference into the queue and the pop below would destroy what
  // it refers to.
  const State from = Newest();
  const bool pressed = from.button != PointerButtonCode::None;
  // The slack lasts until the first move that exceeds it; from then on dragging_ is set and single
  // pixels count until the button changes.
  const int32_t slack = pressed && !dragging_ ? kClickSlack : 0;
  if (std::abs(x - from.x) <= slack && std::abs(y - from.y) <= slack) return;
  dragging_ = pressed;
  // A run of moves collapses into its last position and takes one slot. The queue is tested too,
  // because the flag stays set after a reader has taken the entry.
  if (newest_is_move_ && !queue_.empty()) queue_.pop_back();
  queue_.push_back({x, y, from.button});
  newest_is_move_ = true;
}

void PointerDevice::SetButton(PointerButtonCode button) {
  if (button == Newest().button) return;
  queue_.push_back({Newest().x, Newest().y, button});
  // Keeps a later move from replacing this entry, so a press and its release both reach the
  // reader, and gives a new press its slack.
  newest_is_move_ = dragging_ = false;
}

// Setup calls this before every reading, so it must not drop the reports that are waiting.
Status PointerDevice::Initialize() {
  // Start flushes the queue, so it runs here only while the device is not started.
  if (!protocol_.Started) return Start();
  ps2_.FinishWaking();
  return Status::Success;
}

Status PointerDevice::SetRange(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return Status::InvalidParameter;
  // A report that came in halfway would be placed by a mix of the old and the new range.
  const TplGuard no_reports(efi::Tpl::Notify);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  queue_.clear();
  // The pointer starts in the middle, at (512, 384) for 1024 x 768 from the origin. A button that
  // is still down counts as a new press at the next report.
  current_ = {left + width / 2, top + height / 2, PointerButtonCode::None};
  aim_x_ = current_.x;
  aim_y_ = current_.y;
  return Status::Success;
}

// Setup starts the device each time it begins to read it, also after a boot image came back.
Status PointerDevice::Start() {
  ps2_.Wake();
  protocol_.Started = true;
  return Flush();
}

Status PointerDevice::Stop() {
  // Reports go on being queued while stopped; the next Initialize starts the device again and
  // flushes them.
  protocol_.Started = false;
  return Status::Success;
}

Status PointerDevice::GetPosition(int32_t* x, int32_t* y, int32_t* z) {
  const TplGuard no_reports(efi::Tpl::Notify);
  if (queue_.empty()) {
    idle_.NoteEmptyPoll();
  } else {
    // Takes one state per call, so a press and its release show up in separate readings. With
    // nothing queued, the last state is given again.
    current_ = queue_.front();
    queue_.pop_front();
  }
  if (x) *x = current_.x;
  if (y) *y = current_.y;
  if (z) *z = 0;
  return Status::Success;
}

Status PointerDevice::GetButtonCode(PointerButtonCode* code) {
  *code = current_.button;
  return Status::Success;
}

Status PointerDevice::Flush() {
  const TplGuard no_reports(efi::Tpl::Notify);
  // Must come before the clearing: the newest state lives in the queue, and without it the pointer
  // would jump back to where it was last read.
  current_ = Newest();
  queue_.clear();
  return Status::Success;
}

// A tablet has no speed, and a mouse keeps to a pixel a step at every speed asked for; both have
// one way to report.
Status PointerDevice::IgnoreSetting(uint32_t) { return Status::Success; }

bool PointerDevice::IsBusy() {
  const TplGuard no_reports(efi::Tpl::Notify);
  // Busy means that states are waiting to be read.
  return !queue_.empty();
}

// Reports arrive by themselves.
Status PointerDevice::Service() { return Status::Success; }

}  // namespace board
