#pragma once

#include "platform/efi/runtime_services.h"
#include "tests/host/fake/service.h"

namespace fake {

// Runs with the virtual clock. It starts at 2024-03-15 10:20:30 and refuses impossible dates.
class RealTimeClock : public Service<RealTimeClock> {
 public:
  void Fill(efi::RuntimeServices& table);
  void KeepOverPowerOff();

  Status SetTime(const efi::Time* time);

 private:
  Status GetTime(efi::Time* time, void* capabilities);
  Status GetWakeupTime(bool* enabled, bool* pending, efi::Time* time);
  Status SetWakeupTime(bool enable, const efi::Time* time);

  int64_t microseconds_at_power_on_ = 1710498030'000000;
  bool alarm_enabled_ = false;
  efi::Time alarm_{.Year = 2024, .Month = 1, .Day = 1};
};

}  // namespace fake
