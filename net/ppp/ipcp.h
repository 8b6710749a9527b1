#pragma once

#include "net/ppp/negotiation.h"
#include "platform/efi/network.h"

namespace net {

// A name server that the peer does not tell stays zero.
struct PppAddresses {
  efi::Ipv4Address local;
  efi::Ipv4Address primary_dns;
  efi::Ipv4Address secondary_dns;
};

// The IP Control Protocol (RFC 1332 and 1877): asks the peer for an address and name servers.
class Ipcp : public Negotiation {
 public:
  explicit Ipcp(PppOutput& output);

  const PppAddresses& addresses() const { return addresses_; }

  // Whether the address that the peer has given us, and the name server that it has named if
  // any, can be a host's, the name server another host than us. Logs the one that cannot.
  bool GaveHostAddresses() const;

 private:
  std::optional<size_t> ValueSize(uint8_t type) const override;
  ByteVector OwnOptions() const override;
  Objections CheckRequest(const PppOptions& options) override;
  void TakeSuggestion(const PppOption& option) override;
  bool DropOption(uint8_t type) override;

  PppAddresses addresses_{};
  std::vector<uint8_t> requested_types_;
};

}  // namespace net
