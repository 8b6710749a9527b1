#pragma once

#include "net/ppp/negotiation.h"

namespace net {

using RandomSource = std::function<uint32_t()>;

// The Link Control Protocol: packet size, magic number and the way to log in.
class Lcp : public Negotiation {
 public:
  Lcp(PppOutput& output, RandomSource random);

  // What the peer's latest request asks for: PAP, CHAP or nothing.
  std::optional<PppProtocol> authentication() const { return authentication_; }

 private:
  std::optional<size_t> ValueSize(uint8_t type) const override;
  ByteVector OwnOptions() const override;
  Objections CheckRequest(const PppOptions& options) override;
  void TakeSuggestion(const PppOption& option) override;
  bool DropOption(uint8_t type) override;
  bool HandleOtherCode(const PppPacket& packet) override;

  void CheckAuthentication(const PppOption& option, Objections& objections);
  void LcpSendEchoReply(const PppPacket& request);
  uint32_t NewMagicNumber() const;

  RandomSource random_;
  std::optional<uint16_t> mru_ = kPppoeMru;
  uint32_t magic_number_ = 0;  // Zero once the peer has rejected the option.
  std::optional<PppProtocol> authentication_;
};

}  // namespace net
