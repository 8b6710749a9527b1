#pragma once

#include "net/dns/dns_query.h"
#include "net/stack/completion.h"
#include "net/stack/endpoints.h"
#include "platform/efi/udp4.h"

namespace net {

// Asks one name server through a UDP child.
class DnsSession {
 public:
  explicit DnsSession(const Endpoints& endpoints);

  Status Connect(efi::Handle controller, const efi::Ip4IpConfigData* routes);

  // Sends the query once and reads what comes back within ten seconds, until the name server
  // answers it. Datagrams from elsewhere, and those that answer another query, are passed over.
  Result<DnsReply> Exchange(const DnsQuery& query);

 private:
  Status Configure();
  void LearnSourcePort();
  Status Transmit(Bytes datagram);
  Result<DnsReply> Receive(const DnsQuery& query, Event& deadline);
  bool IsFromServer(const efi::Udp4SessionData& ends) const;
  Status Await(efi::CompletionToken& token, Event* deadline = nullptr);

  Endpoints endpoints_;
  efi::Udp4SessionData addresses_;
  Completion completion_;
  ServiceChild<efi::Udp4Protocol> udp_;
};

}  // namespace net
