#pragma once

#include <string_view>

#include "net/ppp/ppp_packet.h"

namespace net {

// The option negotiation automaton of RFC 1661, as far as a client that never reopens needs it.
// LCP and IPCP supply the options.
class Negotiation {
 public:
  // With the standard's numbers, which the log shows.
  enum class State : uint8_t {
    Initial = 0,
    Stopped = 3,
    Stopping = 5,
    ReqSent,
    AckRcvd,
    AckSent,
    Opened,
  };

  Negotiation(PppProtocol protocol, PppOutput& output) : output_(output), protocol_(protocol) {}
  virtual ~Negotiation() = default;

  // Starts afresh. The peer's requests are answered from now on, even before ours is sent.
  void Begin();

  // Sends our request, for the first time or because the last one has led nowhere.
  void SendRequest();

  void Receive(const PppPacket& packet);

  State state() const { return state_; }
  bool IsOpened() const { return state_ == State::Opened; }
  bool HasEnded() const { return state_ == State::Stopped || state_ == State::Stopping; }

 protected:
  // What is wrong with a peer's request, as encoded options. Both empty: it is acknowledged.
  struct Objections {
    ByteVector naks;
    ByteVector rejects;
  };

  // The exact size of a known option's value, if it has one. Packets that differ are dropped.
  virtual std::optional<size_t> ValueSize(uint8_t type) const = 0;

  virtual ByteVector OwnOptions() const = 0;
  virtual Objections CheckRequest(const PppOptions& options) = 0;
  virtual void TakeSuggestion(const PppOption& option) = 0;

  // Leaves the option out of later requests. False when there is no doing without it.
  virtual bool DropOption(uint8_t type) = 0;

  // For the codes from Code-Reject on. False has the packet rejected.
  virtual bool HandleOtherCode(const PppPacket&) { return false; }

  // Ends the negotiation, telling the peer if it was open.
  void GiveUp();

  PppOutput& output_;

 private:
  std::optional<PppOptions> OptionsOf(const PppPacket& packet) const;
  void ReceiveRequest(const PppPacket& packet);
  bool Answer(const PppPacket& request, const Objections& objections);
  void ReceiveReply(const PppPacket& packet);
  void ReceiveAck();
  void ReceiveTerminateRequest(const PppPacket& packet);
  void ReceiveTerminateAck();

  PppProtocol protocol_;
  State state_ = State::Initial;
  std::optional<uint8_t> awaited_identifier_;
};

}  // namespace net
