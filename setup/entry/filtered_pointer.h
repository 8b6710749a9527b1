#pragma once

#include "platform/protocols/pointer_device.h"
#include "ui/runtime/input/pointer_source_port.h"

namespace setup {

// The board's pointer device as the screens read it, from Open to Close. It reports changes only,
// and leaves presses on the on-screen keyboard to that.
class FilteredPointer {
 public:
  // Fits the device to the screen. What it reports now counts as no change.
  void Open(PointerDeviceProtocol& device);
  void Close();

  // Nothing when nothing changed since the last call, and while it is closed.
  std::optional<ui::PointerState> ReadState();
  void Service();

 private:
  struct Report {
    bool operator==(const Report&) const = default;

    gfx::Point position;
    PointerButtonCode button = PointerButtonCode::None;
  };

  Report Read();

  PointerDeviceProtocol* device_ = nullptr;
  Report last_;
};

FilteredPointer& TheFilteredPointer();

// Around a boot from setup.
void PausePointer();
void ResumePointer();

// The device is in the middle of a report, which slow sensor readings would disturb.
bool IsPointerBusy();

}  // namespace setup
