/*
 * Answers the runtime time services from the scheduler's virtual clock. Only the time at power-on
 * is stored, and the current time is that plus the uptime, so setting the clock moves the base and
 * leaves the scheduler alone.
 */
#include "tests/host/fake/real_time_clock.h"

#include <ctime>
#include <optional>

#include "tests/host/fake/scheduler.h"

namespace fake {
namespace {

constexpr int64_t kSecond = Seconds(1).microseconds;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;
constexpr int kTmYearZero = 1900;

efi::Time FromSeconds(time_t seconds) {
  tm parts{};
  gmtime_r(&seconds, &parts);
  efi::Time time{};
  time.Year = parts.tm_year + kTmYearZero;
  time.Month = parts.tm_mon + 1;
  time.Day = parts.tm_mday;
  time.Hour = parts.tm_hour;
  time.Minute = parts.tm_min;
  time.Second = parts.tm_sec;
  return time;
}

std::optional<time_t> ToSeconds(const efi::Time& time) {
  tm parts{time.Second, time.Minute, time.Hour, time.Day, time.Month - 1, time.Year - kTmYearZero};
  // timegm carries impossible fields over instead of failing: 30 February 2023 becomes 2 March.
  // Converting back and comparing exposes that, and the date is refused.
  const time_t seconds = timegm(&parts);
  const efi::Time named{time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second};
  const bool valid =
      time.Year >= kFirstYear && time.Year <= kLastYear && FromSeconds(seconds) == named;
  return valid ? std::optional(seconds) : std::nullopt;
}

int64_t Uptime() { return Scheduler::Get().now().microseconds; }

}  // namespace

void RealTimeClock::Fill(efi::RuntimeServices& table) {
  table.GetTime = FAKE_SERVICE(RealTimeClock::GetTime);
  table.SetTime = FAKE_SERVICE(RealTimeClock::SetTime);
  table.GetWakeupTime = FAKE_SERVICE(RealTimeClock::GetWakeupTime);
  table.SetWakeupTime = FAKE_SERVICE(RealTimeClock::SetWakeupTime);
}

// Adds the uptime to the base so that time carries on once the scheduler counts from zero again.
// If the same scheduler ran on, that uptime would count twice.
void RealTimeClock::KeepOverPowerOff() { microseconds_at_power_on_ += Uptime(); }

Status RealTimeClock::GetTime(efi::Time* time, void*) {
  // Charged before the reading, so code that polls the clock sees it advance.
  Scheduler::Get().Spend(Microseconds(50));
  *time = FromSeconds((microseconds_at_power_on_ + Uptime()) / kSecond);
  return Status::Success;
}

Status RealTimeClock::SetTime(const efi::Time* time) {
  const std::optional<time_t> seconds = ToSeconds(*time);
  if (!seconds) return Status::InvalidParameter;
  // Setting the clock to 1000 s at an uptime of 5 s stores 995 s; two seconds later it reads 1002
  // s.
  microseconds_at_power_on_ = *seconds * kSecond - Uptime();
  return Status::Success;
}

Status RealTimeClock::GetWakeupTime(bool* enabled, bool* pending, efi::Time* time) {
  if (!enabled || !pending || !time) return Status::InvalidParameter;
  *enabled = alarm_enabled_;
  *pending = false;
  *time = alarm_;
  return Status::Success;
}

Status RealTimeClock::SetWakeupTime(bool enable, const efi::Time* time) {
  // Disabling needs no time and leaves the last alarm time readable.
  if (enable && (!time || !ToSeconds(*time))) return Status::InvalidParameter;
  alarm_enabled_ = enable;
  if (enable) alarm_ = *time;
  return Status::Success;
}

}  // namespace fake
