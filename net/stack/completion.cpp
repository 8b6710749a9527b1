#include "net/stack/completion.h"

#include "net/debug_print.h"

namespace net {

Status Completion::Prepare() {
  return LogFailure("Completion event not created, events closed\n", Arm().status());
}

Result<efi::CompletionToken> Completion::Arm() {
  if (!event_) {
    ASSIGN_OR_RETURN(event_, Event::Create([this] { done_ = true; }));
  }
  done_ = false;
  return efi::CompletionToken{event_.handle(), Status::NotReady};
}

Status Completion::Wait(Duration limit, const std::function<void()>& poll) const {
  return WaitUnless(limit, [&] {
    poll();
    return Status::Success;
  });
}

Status Completion::WaitUnless(Duration limit, const std::function<Status()>& poll) const {
  if (done()) return Status::Success;
  Result<Event> deadline = Event::After(limit);
  RETURN_IF_ERROR(LogFailure("Create Time Event fail = %r\n", deadline.status()));
  while (!done()) {
    if (deadline->Check()) return Status::Timeout;
    RETURN_IF_ERROR(poll());
  }
  return Status::Success;
}

efi::FragmentData FragmentOf(Bytes bytes) {
  return {static_cast<uint32_t>(bytes.size()), const_cast<uint8_t*>(bytes.data())};
}

}  // namespace net
