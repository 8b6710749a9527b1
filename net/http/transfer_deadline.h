#pragma once

#include "platform/event.h"

namespace net {

// How long a whole response may take: a first allowance, and more for every byte that arrives. A
// stalled transfer runs out of time, however often it sends a byte; one that keeps moving at a
// usable rate may take as long as it needs.
class TransferDeadline {
 public:
  static constexpr Duration kFirstAllowance = Seconds(60);
  // Each byte earns the time in which this rate would bring it.
  static constexpr uint64_t kSlowestBytesPerSecond = 1024;

  static Result<TransferDeadline> Start();

  void Count(size_t bytes);

  // Polls the timer; true once the time that the transfer has earned is over.
  bool HasPassed();

 private:
  explicit TransferDeadline(Event timer) : timer_(std::move(timer)) {}

  Event timer_;
  uint64_t earned_microseconds_ = 0;
};

}  // namespace net
