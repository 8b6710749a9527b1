#pragma once

#include "net/ppp/ppp_link.h"
#include "net/pppoe/pppoe_discovery.h"

namespace net {

// Discovery, and the PPP link inside the session that it wins. It does no I/O of its own.
class PppoeDialer {
 public:
  PppoeDialer(const EthernetAddress& client, Credentials credentials, FrameSender send,
              RandomSource random);
  PppoeDialer(const PppoeDialer&) = delete;

  // Any Ethernet frame of one of the two PPPoE types.
  void Receive(Bytes bytes);

  // Twice a second.
  void Tick();

  PppoeDiscovery& discovery() { return discovery_; }
  PppLink& link() { return link_; }
  bool HasSession() const { return discovery_.state() == PppoeDiscovery::State::Session; }

 private:
  std::string_view ObjectionTo(const PppoeHeader& header) const;

  PppoeDiscovery discovery_;
  PppLink link_;
};

}  // namespace net
