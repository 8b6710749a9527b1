#include "net/ppp/negotiation.h"

#include "net/debug_print.h"

namespace net {

void Negotiation::Begin() {
  state_ = State::ReqSent;
  awaited_identifier_.reset();
}

void Negotiation::SendRequest() {
  if (state_ < State::ReqSent) return;
  // An acknowledgement that we have had was for the request before.
  if (state_ != State::AckSent) state_ = State::ReqSent;
  awaited_identifier_ = output_.NextIdentifier();
  output_.Send(protocol_, PppCode::ConfigureRequest, *awaited_identifier_, {OwnOptions()});
}

void Negotiation::GiveUp() {
  if (!IsOpened()) {
    state_ = State::Stopped;
    return;
  }
  NetDebugPrint("PPP LCP Send Terminate Req\n");
  output_.Send(protocol_, PppCode::TerminateRequest, output_.NextIdentifier(), {});
  state_ = State::Stopping;
}

void Negotiation::Receive(const PppPacket& packet) {
  if (state_ < State::Stopping) return;
  switch (packet.code) {
    case PppCode::ConfigureRequest:
      return ReceiveRequest(packet);
    case PppCode::ConfigureAck:
    case PppCode::ConfigureNak:
    case PppCode::ConfigureReject:
      return ReceiveReply(packet);
    case PppCode::TerminateRequest:
      return ReceiveTerminateRequest(packet);
    case PppCode::TerminateAck:
      return ReceiveTerminateAck();
    default:
      if (HandleOtherCode(packet)) return;
      output_.Reject(protocol_, PppCode::CodeReject, packet.identifier, packet.bytes);
  }
}

std::optional<PppOptions> Negotiation::OptionsOf(const PppPacket& packet) const {
  std::optional<PppOptions> options = ParseOptions(packet.data());
  if (!options) return std::nullopt;
  for (const PppOption& option : *options) {
    const size_t size = option.value.size();
    if (ValueSize(option.type).value_or(size) != size) return std::nullopt;
  }
  return options;
}

void Negotiation::ReceiveRequest(const PppPacket& packet) {
  const std::optional<PppOptions> options = OptionsOf(packet);
  if (!options || HasEnded()) return;
  if (IsOpened()) SendRequest();
  const bool acknowledged = Answer(packet, CheckRequest(*options));
  if (state_ != State::AckRcvd) {
    state_ = acknowledged ? State::AckSent : State::ReqSent;
  } else if (acknowledged) {
    if (protocol_ == PppProtocol::Lcp) NetDebugPrint("LCP state set to Opened\n");
    state_ = State::Opened;
  }
}

bool Negotiation::Answer(const PppPacket& request, const Objections& objections) {
  const auto reply = [&](PppCode code, Bytes options) {
    output_.Send(protocol_, code, request.identifier, {options});
    return code == PppCode::ConfigureAck;
  };
  if (!objections.naks.empty()) return reply(PppCode::ConfigureNak, objections.naks);
  if (!objections.rejects.empty()) return reply(PppCode::ConfigureReject, objections.rejects);
  return reply(PppCode::ConfigureAck, request.data());
}

void Negotiation::ReceiveReply(const PppPacket& packet) {
  const std::optional<PppOptions> options = OptionsOf(packet);
  if (!options || HasEnded() || packet.identifier != awaited_identifier_) return;
  if (packet.code == PppCode::ConfigureAck) return ReceiveAck();
  for (const PppOption& option : *options) {
    if (packet.code == PppCode::ConfigureNak) {
      TakeSuggestion(option);
    } else if (!DropOption(option.type)) {
      return GiveUp();
    }
  }
  SendRequest();
}

void Negotiation::ReceiveAck() {
  if (state_ == State::ReqSent) {
    state_ = State::AckRcvd;
  } else if (state_ == State::AckSent) {
    state_ = State::Opened;
  } else {
    SendRequest();
  }
}

void Negotiation::ReceiveTerminateRequest(const PppPacket& packet) {
  output_.Send(protocol_, PppCode::TerminateAck, packet.identifier, {packet.data()});
  state_ = State::Stopping;
}

void Negotiation::ReceiveTerminateAck() {
  if (state_ == State::Stopping) {
    state_ = State::Stopped;
  } else if (state_ == State::AckRcvd) {
    state_ = State::ReqSent;
  } else if (IsOpened()) {
    SendRequest();
  }
}

}  // namespace net
