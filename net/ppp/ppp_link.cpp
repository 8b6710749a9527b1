#include "net/ppp/ppp_link.h"

#include "net/debug_print.h"
#include "platform/byte_reader.h"

namespace net {
namespace {

constexpr int kTicksPerRequest = 6;
constexpr int kMostResends = 10;

// The peer may leave out the protocol number's leading zero.
bool IsIpv4(Bytes payload) {
  return ByteReader(payload).BigU16() == kPppProtocolIpv4 || payload.front() == kPppProtocolIpv4;
}

bool IsControlProtocol(PppProtocol protocol) {
  return protocol == PppProtocol::Lcp || protocol == PppProtocol::Ipcp ||
         protocol == PppProtocol::Pap || protocol == PppProtocol::Chap;
}

void LogLcpState(Negotiation::State state) {
  using State = Negotiation::State;
  constexpr std::pair<State, std::string_view> kNames[] = {
      {State::Stopping, "Stopping"}, {State::ReqSent, "Req Sent"}, {State::AckRcvd, "Ack Rcvd"},
      {State::AckSent, "Ack Sent"},  {State::Opened, "Open"},
  };
  for (const auto& [named, name] : kNames) {
    if (named == state) NetDebugPrint("LCP %a State\n", name);
  }
}

}  // namespace

PppLink::PppLink(Credentials credentials, PppOutput::Sender send, RandomSource random)
    : output_(std::move(send)),
      lcp_(output_, std::move(random)),
      authentication_(std::move(credentials), output_),
      ipcp_(output_) {
  lcp_.Begin();
}

void PppLink::Open() {
  if (phase_ != Phase::NotOpened) return;
  NetDebugPrint("!!PPP LCP Configure Request!!\n");
  phase_ = Phase::Establish;
  SendRequest();
}

void PppLink::Receive(Bytes payload) {
  ByteReader reader(payload);
  const auto protocol = PppProtocol{reader.BigU16()};
  if (!reader.ok() || IsIpv4(payload)) return;
  if (!IsControlProtocol(protocol)) {
    reader.Skip(sizeof(PppCode));
    return output_.Reject(PppProtocol::Lcp, PppCode::ProtocolReject, reader.U8(), payload);
  }
  if (const std::optional<PppPacket> packet = PppPacket::Parse(reader.TakeRest())) {
    Dispatch(protocol, *packet);
    Advance();
  }
}

void PppLink::Dispatch(PppProtocol protocol, const PppPacket& packet) {
  if (protocol == PppProtocol::Lcp) {
    NetDebugPrint("LCP state = %x\n", lcp_.state());
    NetDebugPrint("LCP packet read\n");
    LogLcpState(lcp_.state());
    NetDebugPrint("received LCP code is %d\n", packet.code);
    return lcp_.Receive(packet);
  }
  if (!lcp_.IsOpened()) return;
  if (protocol != PppProtocol::Ipcp) return authentication_.Receive(protocol, packet);
  NetDebugPrint("PPP NCP IP Interpret\n");
  if (ipcp_.state() == Negotiation::State::ReqSent) NetDebugPrint("IPCP request sent\n");
  if (ipcp_.state() == Negotiation::State::AckSent) NetDebugPrint("IPCP acknowledgement sent\n");
  if (phase_ == Phase::Network || phase_ == Phase::Up) ipcp_.Receive(packet);
}

// One packet can complete several phases, or send the link back to an earlier one.
void PppLink::Advance() {
  using Verdict = Authentication::Verdict;
  if (lcp_.HasEnded() || ipcp_.HasEnded() || authentication_.verdict() == Verdict::Refused) Fail();
  if (phase_ > Phase::Up) return;

  if (!lcp_.IsOpened()) phase_ = Phase::Establish;
  if (phase_ == Phase::Up && !ipcp_.IsOpened()) phase_ = Phase::Network;

  if (phase_ == Phase::Establish && lcp_.IsOpened()) {
    NetDebugPrint("LCP state set to Opened\n");
    authentication_.Begin(lcp_.authentication());
    Enter(Phase::Authenticate);
  }
  if (phase_ == Phase::Authenticate && authentication_.verdict() == Verdict::Accepted) {
    NetDebugPrint("!!PPP IPCP Configure Request!!\n");
    ipcp_.Begin();
    NetDebugPrint("IPCP state set to ReqSent\n");
    Enter(Phase::Network);
  }
  if (phase_ == Phase::Network && ipcp_.IsOpened()) {
    // Nothing may be published, or used, with addresses that no host can have.
    if (!ipcp_.GaveHostAddresses()) return Fail();
    NetDebugPrint("IPCP state set to Opened\n");
    phase_ = Phase::Up;
  }
}

void PppLink::Enter(Phase phase) {
  phase_ = phase;
  SendRequest();
}

void PppLink::SendRequest() {
  NetDebugPrint("Check PPP Output\n");
  if (phase_ == Phase::Establish) {
    NetDebugPrint("PPP LCP Configure Request\n");
    lcp_.SendRequest();
  }
  if (phase_ == Phase::Authenticate) authentication_.SendRequest();
  if (phase_ == Phase::Network) ipcp_.SendRequest();
}

void PppLink::Tick() {
  if (!IsNegotiating()) return;
  const int ticks = ++ticks_in_phase_[static_cast<size_t>(phase_)];
  if (ticks % kTicksPerRequest != 0) return;
  ticks / kTicksPerRequest > kMostResends ? Fail() : SendRequest();
}

void PppLink::Fail() {
  if (phase_ == Phase::Failed) return;
  const bool logging_in = phase_ == Phase::Authenticate;
  const std::string_view negotiation = phase_ == Phase::Network ? "IPCP" : "LCP";
  NetDebugPrint("%a_FAIL\n", logging_in ? authentication_.protocol_name() : negotiation);
  failure_ = logging_in ? Status::InvalidParameter : Status::Unsupported;
  phase_ = Phase::Failed;
}

}  // namespace net
