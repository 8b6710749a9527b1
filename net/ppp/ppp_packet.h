#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/bytes.h"
#include "platform/ethernet.h"

namespace net {

enum class PppProtocol : uint16_t {
  Ipv4 = kPppProtocolIpv4,
  Ipcp = 0x8021,
  Lcp = 0xC021,
  Pap = 0xC023,
  Chap = 0xC223,
};

enum class PppCode : uint8_t {
  ConfigureRequest = 1,
  ConfigureAck,
  ConfigureNak,
  ConfigureReject,
  TerminateRequest,
  TerminateAck,
  CodeReject,
  ProtocolReject,
  EchoRequest,
  EchoReply,
  DiscardRequest,

  PapRequest = 1,
  PapAck,
  PapNak,

  ChapChallenge = 1,
  ChapResponse,
  ChapSuccess,
  ChapFailure,
};

// A packet of one of PPP's control protocols. Views into the bytes that it was parsed from.
struct PppPacket {
  static constexpr size_t kHeaderSize = 4;

  // Fails unless the packet's length covers its header and lies inside the bytes.
  static std::optional<PppPacket> Parse(Bytes bytes);

  Bytes data() const { return bytes.subspan(kHeaderSize); }

  PppCode code;
  uint8_t identifier;
  Bytes bytes;  // With the header, without padding.
};

struct PppOption {
  static constexpr size_t kHeaderSize = 2;

  uint8_t type;
  Bytes value;
};
using PppOptions = std::vector<PppOption>;

// Fails unless every option covers its header and lies inside the data.
std::optional<PppOptions> ParseOptions(Bytes data);

void AppendOption(ByteVector& options, const PppOption& option);

// The way out for the packets of one link.
class PppOutput {
 public:
  // Gets the protocol number and the packet, joined.
  using Sender = std::function<void(Bytes)>;

  explicit PppOutput(Sender send) : send_(std::move(send)) {}

  // For a packet that answers none.
  uint8_t NextIdentifier() { return ++last_identifier_; }

  void Send(PppProtocol protocol, PppCode code, uint8_t identifier,
            std::initializer_list<Bytes> data) const;

  // Sends back something that is not understood, or as much of it as the peer can take.
  void Reject(PppProtocol protocol, PppCode code, uint8_t identifier, Bytes rejected) const;

  void set_peer_mru(uint16_t mru) { peer_mru_ = mru; }

 private:
  Sender send_;
  uint8_t last_identifier_ = 0;
  uint16_t peer_mru_ = kPppoeMru;
};

}  // namespace net
