#pragma once

#include <deque>

#include "board/console/idle_reporter.h"
#include "board/console/ps2_mouse.h"
#include "platform/efi/usb_io.h"
#include "platform/event.h"
#include "platform/protocols/pointer_device.h"

namespace board {

// The pointer device over the virtual machine's pointers: its USB tablet, which says where the
// pointer is, and any USB mouse that speaks the boot protocol and the PS/2 mouse, which say how
// far they moved. A mouse
// moves the pointer a pixel per step and never beyond the range it was given. Reports are
// queued, so that a quick click is not lost between two polls. It answers without any pointer
// too. A singleton.
class PointerDevice {
 public:
  void Install();

 private:
  struct State {
    int32_t x;
    int32_t y;
    PointerButtonCode button;
  };

  void ListenToNewPointers();
  void Listen(efi::UsbIoProtocol& usb, efi::UsbIoProtocol::InterruptCallback on_report);
  Status OnTabletReport(void* data, size_t size, void* context, uint32_t result);
  Status OnMouseReport(void* data, size_t size, void* context, uint32_t result);
  void MoveBy(const MouseMove& move);
  void Report(int32_t x, int32_t y, uint8_t buttons, int8_t wheel);
  void MoveTo(int32_t x, int32_t y);
  void SetButton(PointerButtonCode button);
  const State& Newest() const { return queue_.empty() ? current_ : queue_.back(); }

  Status Initialize();
  Status SetRange(int32_t left, int32_t top, int32_t width, int32_t height);
  Status Start();
  Status Stop();
  Status GetPosition(int32_t* x, int32_t* y, int32_t* z);
  Status GetButtonCode(PointerButtonCode* code);
  Status Flush();
  Status IgnoreSetting(uint32_t value);
  bool IsBusy();
  Status Service();

  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = 1024;
  int32_t height_ = 768;
  State current_{width_ / 2, height_ / 2, PointerButtonCode::None};
  // Where the devices have put the pointer, before small moves during a click are dropped; a
  // mouse's steps add up here.
  int32_t aim_x_ = current_.x;
  int32_t aim_y_ = current_.y;
  std::deque<State> queue_;
  bool newest_is_move_ = false;
  bool dragging_ = false;
  IdleReporter idle_{u"pointer idle"};
  Event usb_arrival_;
  Ps2Mouse ps2_{[this](const MouseMove& move) { MoveBy(move); }};
  PointerDeviceProtocol protocol_{};
};

}  // namespace board
