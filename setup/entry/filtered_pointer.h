#pragma once

#include "platform/protocols/pointer_device.h"
#include "ui/runtime/input/input_manager.h"

namespace setup {

// The board's pointer device as the toolkit's pointer source, for as long as it lives. It reports
// changes only, and leaves presses on the on-screen keyboard to that.
class FilteredPointer : public ui::PointerSource {
 public:
  explicit FilteredPointer(PointerDeviceProtocol& device);
  ~FilteredPointer() override;

  std::optional<ui::PointerState> ReadState() override;
  void Service() override {
    IgnoreStatus(device_.Service(&device_), "it is called again in the next pass of the loop");
  }

 private:
  struct Report {
    bool operator==(const Report&) const = default;

    gfx::Point position;
    PointerButtonCode button = PointerButtonCode::None;
  };

  Report Read();

  PointerDeviceProtocol& device_;
  Report last_;
};

// Around a boot from setup.
void PausePointer();
void ResumePointer();

// The device is in the middle of a report, which slow sensor readings would disturb.
bool IsPointerBusy();

}  // namespace setup
