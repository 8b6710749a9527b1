#pragma once

#include "platform/event.h"

namespace net {

// How long a whole response may take: a first allowance, in which the header must come, and more
// for every byte of the body that arrives, the time in which the slowest usable rate would bring
// it. Framing earns nothing: neither the header nor a chunked body's sizes, extensions and trailer.
// A stalled transfer runs out of time, however often it sends a byte; one that keeps moving at a
// usable rate may take as long as its body needs. Since no more than the largest body earns time,
// no transfer outlasts the first allowance plus the largest body at the slowest rate, whatever its
// framing.
class TransferDeadline {
 public:
  static constexpr Duration kFirstAllowance = Seconds(60);
  static constexpr uint64_t kSlowestBytesPerSecond = 1024;

  static Result<TransferDeadline> Start(uint64_t largest_body);

  // Bytes of the body, as they come.
  void Count(uint64_t body_bytes);

  // Polls the timer; true once the time that the transfer has earned is over.
  bool HasPassed();

 private:
  TransferDeadline(Event timer, uint64_t largest_body)
      : timer_(std::move(timer)), bytes_left_to_earn_(largest_body) {}

  Event timer_;
  uint64_t bytes_left_to_earn_;
  uint64_t earned_microseconds_ = 0;
};

}  // namespace net
