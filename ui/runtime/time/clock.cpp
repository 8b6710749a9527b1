#include "ui/runtime/time/clock.h"

#include <algorithm>

#include "platform/hardware.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace ui {
namespace {

constexpr uint64_t kMillisecondsPerSecond = 1000;
constexpr size_t kMicrosecondsPerMillisecond = 1000;

uint64_t MeasureTicksPerMillisecond() {
  const uint64_t before = ReadTicks();
  IgnoreStatus(BootServices().Stall(kMicrosecondsPerMillisecond),
               "a stall fails only for lengths that are never asked for");
  return std::max<uint64_t>(ReadTicks() - before, 1);
}

struct TimeBase {
  uint64_t ticks_per_millisecond = MeasureTicksPerMillisecond();
};

TimeBase& Base() { return Singleton<TimeBase>(); }

}  // namespace

uint64_t ReadTicks() { return Hardware::TimeStampCounter(); }

uint64_t GetTscFrequency() { return Base().ticks_per_millisecond * kMillisecondsPerSecond; }

uint64_t TicksToMilliseconds(uint64_t ticks) { return ticks / Base().ticks_per_millisecond; }

}  // namespace ui
