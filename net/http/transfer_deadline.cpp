#include "net/http/transfer_deadline.h"

namespace net {

Result<TransferDeadline> TransferDeadline::Start() {
  ASSIGN_OR_RETURN(Event timer, Event::After(kFirstAllowance));
  return TransferDeadline(std::move(timer));
}

void TransferDeadline::Count(size_t bytes) {
  constexpr uint64_t kMicrosecondsPerSecond = 1'000'000;
  earned_microseconds_ += bytes * kMicrosecondsPerSecond / kSlowestBytesPerSecond;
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
