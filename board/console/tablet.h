#pragma once

#include <deque>

#include "board/console/idle_reporter.h"
#include "platform/event.h"
#include "platform/protocols/pointer_device.h"

namespace board {

// The pointer device over the virtual machine's USB tablet. Reports are queued, so that a quick
// click is not lost between two polls. It answers without a tablet too. A singleton.
class Tablet {
 public:
  void Install();

 private:
  struct State {
    int32_t x;
    int32_t y;
    PointerButtonCode button;
  };

  void ListenToNewTablets();
  Status OnReport(void* data, size_t size, void* context, uint32_t result);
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
  std::deque<State> queue_;
  bool newest_is_move_ = false;
  bool dragging_ = false;
  IdleReporter idle_{u"pointer idle"};
  Event usb_arrival_;
  PointerDeviceProtocol protocol_{};
};

}  // namespace board
