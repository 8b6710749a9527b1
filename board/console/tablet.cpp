#include "board/console/tablet.h"

#include <cstdlib>

#include "platform/byte_reader.h"
#include "platform/efi/usb_io.h"
#include "platform/entry.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr uint16_t kTabletVendor = 0x0627;
constexpr uint8_t kHidClass = 3;
constexpr uint8_t kNoBootProtocol = 0;
constexpr size_t kPollIntervalMs = 8;

#pragma pack(push, 1)
struct Report {
  uint8_t buttons;
  uint16_t x;
  uint16_t y;
  int8_t wheel;
};
#pragma pack(pop)
static_assert(sizeof(Report) == 6);

constexpr int32_t kAxisRange = 0x8000;
constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kRightButton = 2;
constexpr uint8_t kMiddleButton = 4;

// Any move cancels a click, so an unsteady hand gets this many pixels.
constexpr int32_t kClickSlack = 3;
constexpr size_t kLongestQueue = 64;

bool IsTablet(efi::UsbIoProtocol& usb) {
  efi::UsbDeviceDescriptor device{};
  efi::UsbInterfaceDescriptor interface {};
  return IsOk(usb.UsbGetDeviceDescriptor(&usb, &device)) && device.IdVendor == kTabletVendor &&
         IsOk(usb.UsbGetInterfaceDescriptor(&usb, &interface)) &&
         interface.InterfaceClass == kHidClass && interface.InterfaceProtocol == kNoBootProtocol;
}

PointerButtonCode ButtonCode(uint8_t buttons) {
  if (buttons & kLeftButton) return PointerButtonCode::Left;
  if (buttons & kRightButton) return PointerButtonCode::Right;
  return buttons & kMiddleButton ? PointerButtonCode::Third : PointerButtonCode::None;
}

}  // namespace

void Tablet::Install() {
  protocol_ = {.Initialize = PROTOCOL_MEMBER(Tablet::Initialize),
               .SetRange = PROTOCOL_MEMBER(Tablet::SetRange),
               .Start = PROTOCOL_MEMBER(Tablet::Start),
               .Stop = PROTOCOL_MEMBER(Tablet::Stop),
               .GetPosition = PROTOCOL_MEMBER(Tablet::GetPosition),
               .SetSpeed = PROTOCOL_MEMBER(Tablet::IgnoreSetting),
               .GetButtonCode = PROTOCOL_MEMBER(Tablet::GetButtonCode),
               .Flush = PROTOCOL_MEMBER(Tablet::Flush),
               .SetReportMode = PROTOCOL_MEMBER(Tablet::IgnoreSetting),
               .IsBusy = PROTOCOL_MEMBER(Tablet::IsBusy),
               .Service = PROTOCOL_MEMBER(Tablet::Service)};
  InstallFixedProtocol(protocol_);
  usb_arrival_ =
      Event::OnProtocol(efi::UsbIoProtocol::kGuid, [this] { ListenToNewTablets(); }).value_or({});
  if (usb_arrival_) usb_arrival_.Signal();
}

void Tablet::ListenToNewTablets() {
  void* found = nullptr;
  while (IsOk(BootServices().LocateProtocol(&efi::UsbIoProtocol::kGuid, usb_arrival_.registration(),
                                            &found))) {
    auto& usb = *static_cast<efi::UsbIoProtocol*>(found);
    efi::UsbEndpointDescriptor endpoint{};
    if (!IsTablet(usb) || IsError(usb.UsbGetEndpointDescriptor(&usb, 0, &endpoint))) continue;
    IgnoreStatus(usb.UsbAsyncInterruptTransfer(&usb, endpoint.EndpointAddress, true,
                                               kPollIntervalMs, endpoint.MaxPacketSize,
                                               PROTOCOL_FUNCTION(Tablet::OnReport), nullptr),
                 "a tablet that refuses to report is a pointer that never moves");
  }
}

Status Tablet::OnReport(void* data, size_t size, void*, uint32_t result) {
  const std::optional<Report> report = ReadAt<Report>(BytesAt(data, size));
  if (result != 0 || !report) return Status::DeviceError;
  idle_.NoteInput();
  while (queue_.size() >= kLongestQueue) queue_.pop_front();

  MoveTo(left_ + report->x * width_ / kAxisRange, top_ + report->y * height_ / kAxisRange);
  const PointerButtonCode held = ButtonCode(report->buttons);
  SetButton(held);
  for (int step = 0; step < std::abs(report->wheel) && held == PointerButtonCode::None; ++step) {
    SetButton(report->wheel > 0 ? PointerButtonCode::WheelUp : PointerButtonCode::WheelDown);
    SetButton(PointerButtonCode::None);
  }
  return Status::Success;
}

void Tablet::MoveTo(int32_t x, int32_t y) {
  const State from = Newest();
  const bool pressed = from.button != PointerButtonCode::None;
  const int32_t slack = pressed && !dragging_ ? kClickSlack : 0;
  if (std::abs(x - from.x) <= slack && std::abs(y - from.y) <= slack) return;
  dragging_ = pressed;
  if (newest_is_move_ && !queue_.empty()) queue_.pop_back();
  queue_.push_back({x, y, from.button});
  newest_is_move_ = true;
}

void Tablet::SetButton(PointerButtonCode button) {
  if (button == Newest().button) return;
  queue_.push_back({Newest().x, Newest().y, button});
  newest_is_move_ = dragging_ = false;
}

// Setup calls this before every reading, so it must not drop the reports that are waiting.
Status Tablet::Initialize() { return protocol_.Started ? Status::Success : Start(); }

Status Tablet::SetRange(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return Status::InvalidParameter;
  const TplGuard no_reports(efi::Tpl::Notify);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  queue_.clear();
  current_ = {left + width / 2, top + height / 2, PointerButtonCode::None};
  return Status::Success;
}

Status Tablet::Start() {
  protocol_.Started = true;
  return Flush();
}

Status Tablet::Stop() {
  protocol_.Started = false;
  return Status::Success;
}

Status Tablet::GetPosition(int32_t* x, int32_t* y, int32_t* z) {
  const TplGuard no_reports(efi::Tpl::Notify);
  if (queue_.empty()) {
    idle_.NoteEmptyPoll();
  } else {
    current_ = queue_.front();
    queue_.pop_front();
  }
  if (x) *x = current_.x;
  if (y) *y = current_.y;
  if (z) *z = 0;
  return Status::Success;
}

Status Tablet::GetButtonCode(PointerButtonCode* code) {
  *code = current_.button;
  return Status::Success;
}

Status Tablet::Flush() {
  const TplGuard no_reports(efi::Tpl::Notify);
  current_ = Newest();
  queue_.clear();
  return Status::Success;
}

// An absolute device has no speed, and one way to report.
Status Tablet::IgnoreSetting(uint32_t) { return Status::Success; }

bool Tablet::IsBusy() {
  const TplGuard no_reports(efi::Tpl::Notify);
  return !queue_.empty();
}

// Reports arrive by themselves.
Status Tablet::Service() { return Status::Success; }

}  // namespace board
