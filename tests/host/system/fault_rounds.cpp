/*
 * Next picks the round, Begin arms its failure through the drive's write hook or the allocation
 * watch, and End disarms both; the first round's totals bound the later ones.
 */
#include "tests/host/system/fault_rounds.h"

bool FaultRounds::Next() {
  // Closes an open round first, so that the totals are in before they are compared.
  End();
  if (!started_) {
    started_ = true;
    return true;
  }
  if (kind_ == Kind::None) {
    kind_ = Kind::FileWrite;
    index_ = 0;
  } else {
    ++index_;
  }
  // With 2 writes and 1 allocation the rounds are none, write 0, write 1, allocation 0; without
  // writes the allocations follow at once.
  if (kind_ == Kind::FileWrite && index_ >= writes_) {
    kind_ = Kind::Allocation;
    index_ = 0;
  }
  return kind_ != Kind::Allocation || index_ < allocations_;
}

void FaultRounds::Begin() {
  seen_ = 0;
  failed_ = false;
  watch_.emplace(kind_ == Kind::Allocation ? std::optional(index_) : std::nullopt);
  if (!drive_) return;
  drive_->on_write = [this](TextView) {
    if (kind_ == Kind::None) ++writes_;
    if (kind_ != Kind::FileWrite || seen_++ != index_) return Status::Success;
    failed_ = true;
    return Status::DeviceError;
  };
}

void FaultRounds::End() {
  if (!watch_) return;
  if (drive_) drive_->on_write = {};
  if (kind_ == Kind::None) allocations_ = watch_->count();
  if (kind_ == Kind::Allocation) failed_ = watch_->HasRefused();
  watch_.reset();
}

std::string FaultRounds::Describe() const {
  switch (kind_) {
    case Kind::None:
      return "nothing fails";
    case Kind::FileWrite:
      return "file write " + std::to_string(index_) + " fails";
    case Kind::Allocation:
      return "large allocation " + std::to_string(index_) + " fails";
  }
  return {};
}
