/*
 * Reads the board's pointer device for the screens and passes on changes only. Open fits the
 * device to the screen and stores a first report, and ReadState compares each later report with
 * the stored one. PausePointer, ResumePointer and IsPointerBusy look the device up themselves, so
 * they do not depend on Open.
 */
#include "setup/entry/filtered_pointer.h"

#include "platform/services.h"
#include "platform/singleton.h"
#include "setup/keyboard/soft_keyboard_host.h"
#include "ui/runtime/display/screen.h"

namespace setup {
namespace {

constexpr uint32_t kPointerSpeed = 3;
constexpr uint32_t kReportEverything = 2;

}  // namespace

void FilteredPointer::Open(PointerDeviceProtocol& device) {
  device_ = &device;
  KeepPointerSettingsIfRefused(device.SetRange(&device, 0, 0, ui::TheGraphicsScreen().width(),
                                               ui::TheGraphicsScreen().height()));
  KeepPointerSettingsIfRefused(device.SetSpeed(&device, kPointerSpeed));
  KeepPointerSettingsIfRefused(device.SetReportMode(&device, kReportEverything));
  last_ = Read();
}

void FilteredPointer::Close() {
  if (!device_) return;
  KeepPointerSettingsIfRefused(device_->Flush(device_));
  device_ = nullptr;
}

// Starts from the last report, so a value that a failed call leaves alone does not look like a
// change. The callers make sure that device_ is set.
FilteredPointer::Report FilteredPointer::Read() {
  Report report = last_;
  // The position call needs a place for this value, but the wheel is reported through the button
  // codes instead.
  int32_t wheel = 0;
  KeepPointerSettingsIfRefused(device_->Initialize(device_));
  ReadIfPossible(device_->GetPosition(device_, &report.position.x, &report.position.y, &wheel));
  // The position has to be read first, as it decides whether the button is asked for at all. Over
  // the on-screen keyboard the pointer still moves, but with no button down.
  if (SoftKeyboard().SoftKeyboardHitTest(report.position)) {
    report.button = PointerButtonCode::None;
  } else {
    ReadIfPossible(device_->GetButtonCode(device_, &report.button));
  }
  return report;
}

std::optional<ui::PointerState> FilteredPointer::ReadState() {
  if (!device_) return std::nullopt;
  const Report report = Read();
  if (report == last_) return std::nullopt;
  last_ = report;
  // A report carries a single button code, so at most one of these flags is true.
  return ui::PointerState{.position = report.position,
                          .left = report.button == PointerButtonCode::Left,
                          .right = report.button == PointerButtonCode::Right,
                          .third = report.button == PointerButtonCode::Third,
                          .wheel_up = report.button == PointerButtonCode::WheelUp,
                          .wheel_down = report.button == PointerButtonCode::WheelDown};
}

void FilteredPointer::Service() {
  if (device_) {
    IgnoreStatus(device_->Service(device_), "it is called again in the next pass of the loop");
  }
}

FilteredPointer& TheFilteredPointer() { return Singleton<FilteredPointer>(); }

void PausePointer() {
  auto* device = LocateProtocol<PointerDeviceProtocol>();
  if (!device) return;
  // Stopped before the flush, so that no new report comes in behind it.
  ReleaseQuietly(device->Stop(device));
  KeepPointerSettingsIfRefused(device->Flush(device));
}

void ResumePointer() {
  auto* device = LocateProtocol<PointerDeviceProtocol>();
  if (!device) return;
  KeepPointerSettingsIfRefused(device->SetSpeed(device, kPointerSpeed));
  KeepPointerSettingsIfRefused(device->Start(device));
}

bool IsPointerBusy() {
  auto* device = LocateProtocol<PointerDeviceProtocol>();
  return device && device->IsBusy(device);
}

}  // namespace setup
