#pragma once

#include <string_view>

#include "net/host_address.h"
#include "platform/bytes.h"
#include "platform/efi/network.h"
#include "platform/result.h"

namespace net {

// Why a datagram does not give the address that a query asks for.
enum class DnsRefusal : uint8_t {
  None,
  // Not the answer to the query at all, but someone else's datagram or a stale one.
  OtherSender,
  OtherTransaction,
  NotAResponse,
  OtherQuestionCount,
  OtherQuestion,
  OtherQuestionKind,
  // The answer, and it gives no address.
  NoRecursion,
  ErrorCode,
  NoAddress,
  // Addresses only that no server can have, such as a loopback or a multicast one, or the
  // station's own.
  NoHostAddress,
};

// What a datagram says to a query.
struct DnsReply {
  bool IsAccepted() const { return refusal == DnsRefusal::None; }
  // A datagram so refused may still be followed by the answer, and whoever waits goes on.
  bool AnswersAnotherQuery() const {
    return refusal >= DnsRefusal::OtherSender && refusal <= DnsRefusal::OtherQuestionKind;
  }

  DnsRefusal refusal = DnsRefusal::None;
  efi::Ipv4Address address{};  // When accepted: the first host's address among the answers.
};

// A question for a host's IPv4 address (RFC 1035), and the reader of its answer.
class DnsQuery {
 public:
  // Fails for an empty label, one of more than 31 characters, or a name of more than 110.
  static Result<DnsQuery> For(std::string_view host, uint16_t transaction_id);

  Bytes datagram() const { return datagram_; }

  // Takes the first address of a response to this question that reports no error, passing over
  // those that no server that the station reaches can have. Otherwise logs and names why not.
  DnsReply Read(Bytes answer, const StationAddress& station) const;

 private:
  explicit DnsQuery(ByteVector datagram) : datagram_(std::move(datagram)) {}

  ByteVector datagram_;
};

}  // namespace net
