#pragma once

#include "net/dns/dns_query.h"
#include "net/stack/completion.h"
#include "net/stack/endpoints.h"
#include "platform/buffer.h"
#include "platform/efi/udp4.h"

namespace net {

// Asks one name server through a UDP child.
class DnsSession {
 public:
  explicit DnsSession(const Endpoints& endpoints);

  Status Connect(efi::Handle controller, const efi::Ip4IpConfigData* routes);

  // Sends the query once and returns the first datagram that comes back within ten seconds.
  Result<Buffer> Exchange(const DnsQuery& query);

 private:
  Status Configure();
  void LearnSourcePort();
  Status Transmit(Bytes datagram);
  Result<Buffer> Receive();
  Status Await(efi::CompletionToken& token);

  Endpoints endpoints_;
  efi::Udp4SessionData addresses_;
  Completion completion_;
  ServiceChild<efi::Udp4Protocol> udp_;
};

}  // namespace net
