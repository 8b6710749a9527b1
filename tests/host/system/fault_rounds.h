#pragma once

#include <string>

#include "tests/host/fake/drive.h"
#include "tests/host/fake/large_allocations.h"

// Repeats a journey so that each of its file writes, and then each of its large allocations, fails
// once. The first round fails nothing and counts them.
//
//   for (FaultRounds rounds(&usb); rounds.Next();) {
//     SCOPED_TRACE(rounds.Describe());
//     ...                 // up to the step under test
//     rounds.Begin();
//     ...                 // the step
//     rounds.End();
//     ...                 // what must hold, whatever failed
//   }
class FaultRounds {
 public:
  // Without a drive, only allocations fail.
  explicit FaultRounds(fake::Drive* drive = nullptr) : drive_(drive) {}
  ~FaultRounds() { End(); }

  bool Next();
  void Begin();
  void End();

  // Whether this round's failure came about: a round may take another way than the first.
  bool HasFailed() const { return failed_; }
  std::string Describe() const;

 private:
  enum class Kind { None, FileWrite, Allocation };

  fake::Drive* drive_;
  Kind kind_ = Kind::None;
  size_t index_ = 0;
  bool started_ = false;
  size_t writes_ = 0;
  size_t allocations_ = 0;
  size_t seen_ = 0;
  bool failed_ = false;
  std::optional<fake::LargeAllocations> watch_;
};
