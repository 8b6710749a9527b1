#pragma once

#include "net/ppp/ppp_packet.h"
#include "platform/secret.h"

namespace net {

// Each at most 255 bytes.
struct Credentials {
  SecretBytes name;
  SecretBytes password;
};

// Logs in by PAP (RFC 1334) or by CHAP with MD5 (RFC 1994). The peer is never asked to.
class Authentication {
 public:
  enum class Verdict { Pending, Accepted, Refused };

  Authentication(Credentials credentials, PppOutput& output)
      : credentials_(std::move(credentials)), output_(output) {}

  // Without a protocol there is nothing to prove.
  void Begin(std::optional<PppProtocol> protocol);

  // With CHAP it is the peer that speaks first, so this sends nothing.
  void SendRequest();

  // Packets of any protocol but the agreed one are ignored.
  void Receive(PppProtocol protocol, const PppPacket& packet);

  Verdict verdict() const { return verdict_; }
  std::string_view protocol_name() const { return protocol_ == PppProtocol::Chap ? "CHAP" : "PAP"; }

 private:
  void ReceivePap(const PppPacket& packet);
  void ReceiveChap(const PppPacket& packet);
  void ChapSendResponse(const PppPacket& challenge);

  Credentials credentials_;
  PppOutput& output_;
  std::optional<PppProtocol> protocol_;
  std::optional<uint8_t> awaited_identifier_;
  Verdict verdict_ = Verdict::Pending;
};

}  // namespace net
