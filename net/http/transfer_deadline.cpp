#include "net/http/transfer_deadline.h"

#include <algorithm>

namespace net {

Result<TransferDeadline> TransferDeadline::Start(uint64_t largest_body) {
  ASSIGN_OR_RETURN(Event timer, Event::After(kFirstAllowance));
  return TransferDeadline(std::move(timer), largest_body);
}

void TransferDeadline::Count(uint64_t body_bytes) {
  constexpr uint64_t kMicrosecondsPerSecond = 1'000'000;
  const uint64_t earning = std::min(body_bytes, bytes_left_to_earn_);
  bytes_left_to_earn_ -= earning;
  earned_microseconds_ += earning * kMicrosecondsPerSecond / kSlowestBytesPerSecond;
}

// The timer runs to the end of what had been earned when it was last set, and is then set again
// for what has been earned since.
bool TransferDeadline::HasPassed() {
  if (!timer_.Check()) return false;
  if (earned_microseconds_ == 0) return true;
  timer_.StartTimerIfPossible(Microseconds(std::exchange(earned_microseconds_, 0)));
  return false;
}

}  // namespace net
