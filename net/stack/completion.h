#pragma once

#include "platform/bytes.h"
#include "platform/efi/network.h"
#include "platform/event.h"

namespace net {

// The event through which the network stack says that one operation has ended.
class Completion {
 public:
  Completion() = default;
  Completion(const Completion&) = delete;

  // Makes the event ahead of its first use.
  Status Prepare();

  // A token for the next operation.
  Result<efi::CompletionToken> Arm();

  bool done() const { return done_; }

  // Calls `poll` until the operation has ended; Timeout when the limit passes first.
  Status Wait(Duration limit, const std::function<void()>& poll) const;
  // The same, and ends early with the error that `poll` returns.
  Status WaitUnless(Duration limit, const std::function<Status()>& poll) const;

 private:
  volatile bool done_ = false;
  Event event_;
};

// Bytes for the stack to send or to fill.
efi::FragmentData FragmentOf(Bytes bytes);

}  // namespace net
