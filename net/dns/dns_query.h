#pragma once

#include <optional>
#include <string_view>

#include "platform/bytes.h"
#include "platform/efi/network.h"
#include "platform/result.h"

namespace net {

// A question for a host's IPv4 address (RFC 1035), and the reader of its answer.
class DnsQuery {
 public:
  // Fails for an empty label, one of more than 31 characters, or a name of more than 110.
  static Result<DnsQuery> For(std::string_view host, uint16_t transaction_id);

  Bytes datagram() const { return datagram_; }

  // The first address, if the datagram answers this question. Otherwise logs why not.
  std::optional<efi::Ipv4Address> ParseAnswer(Bytes answer) const;

 private:
  explicit DnsQuery(ByteVector datagram) : datagram_(std::move(datagram)) {}

  ByteVector datagram_;
};

}  // namespace net
