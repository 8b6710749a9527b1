#pragma once

#include <functional>

#include "net/pppoe/pppoe_frame.h"

namespace net {

using FrameSender = std::function<void(OutgoingFrame)>;

// Finds an access concentrator and gets a session from it. Frames and ticks go in, frames come out.
class PppoeDiscovery {
 public:
  enum class State : uint16_t { Idle, PadiSent, PadrSent, Session, EndedByServer };

  PppoeDiscovery(const EthernetAddress& client, FrameSender send);

  void Start();
  // A confirmation without a session is the concentrator's refusal, and ends the search in Idle.
  void Receive(const PppoeFrame& frame);

  // Twice a second. Repeats the request five times, then falls back to Idle.
  void Tick();

  // Hangs up, and is Idle afterwards.
  void Terminate();

  State state() const { return state_; }
  bool IsSearching() const { return state_ == State::PadiSent || state_ == State::PadrSent; }
  const PppoeAddress& address() const { return address_; }

 private:
  struct Reply;

  void Enter(State state);
  void SendRequest();
  void PppoeSendPadt();
  bool Expects(const PppoeHeader& header, State state, std::string_view name) const;
  void PppoeReceivePado(const PppoeHeader& header, const Reply& reply);
  void PppoeReceivePads(const PppoeHeader& header, const Reply& reply);
  void ReceivePadt(const PppoeHeader& header);
  bool IsAcceptableOffer(const Reply& reply) const;

  FrameSender send_;
  PppoeAddress address_;
  State state_ = State::Idle;
  int retries_ = 0;
  uint32_t host_uniq_ = 0;
  ByteVector cookie_;
};

}  // namespace net
