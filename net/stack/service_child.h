#pragma once

#include <string_view>

#include "platform/efi/network.h"

namespace net {

// What is logged on the way. A line may be left out, and that of a failure may show it with %r.
struct ChildLog {
  std::string_view locating, not_located;
  std::string_view creating, not_created, created;
  std::string_view opening, not_opened;
  std::string_view closing, not_closed;
  std::string_view destroying, not_destroyed, destroyed;
};

// Owns a child of one of the network stack's services. Destroying a child ends whatever it has
// pending, so declare it after the tokens and buffers that it is given.
class UntypedServiceChild {
 public:
  UntypedServiceChild(const Guid& service, const Guid& protocol, const ChildLog& log)
      : service_(service), protocol_(protocol), log_(log) {}
  UntypedServiceChild(const UntypedServiceChild&) = delete;
  ~UntypedServiceChild() { ReleaseQuietly(Destroy()); }

  // Replaces an earlier child. After a failure there is none.
  Status Create(efi::Handle controller);
  Status Destroy();

  explicit operator bool() const { return interface_; }

 protected:
  void* interface_ = nullptr;

 private:
  Status Open();

  const Guid& service_;
  const Guid& protocol_;
  const ChildLog& log_;
  efi::ServiceBindingProtocol* binding_ = nullptr;
  efi::Handle handle_ = nullptr;
};

template <typename Protocol>
class ServiceChild : public UntypedServiceChild {
 public:
  explicit ServiceChild(const ChildLog& log)
      : UntypedServiceChild(Protocol::kServiceGuid, Protocol::kGuid, log) {}

  // child.Call(&efi::Udp4Protocol::Poll). Fails when there is no child.
  template <typename Member, typename... Arguments>
  Status Call(Member Protocol::*member, Arguments... arguments) const {
    auto* protocol = static_cast<Protocol*>(interface_);
    return protocol ? (protocol->*member)(protocol, arguments...) : Status::NotStarted;
  }
};

}  // namespace net
