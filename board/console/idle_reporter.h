#pragma once

#include "platform/debug_console.h"

namespace board {

// Says on the debug console when input has been dealt with, so that whoever drives the machine from
// outside knows when to send more. It never says what the input was.
class IdleReporter {
 public:
  explicit IdleReporter(TextView line) : line_(line) {}

  void NoteInput() { polls_left_ = kQuietPolls; }
  void NoteEmptyPoll() {
    if (polls_left_ > 0 && --polls_left_ == 0) WriteDebugLine(line_);
  }

 private:
  // Readers drain the queue before they act and again before they wait.
  static constexpr int kQuietPolls = 4;

  TextView line_;
  int polls_left_ = 0;
};

}  // namespace board
