#pragma once

#include "net/ppp/authentication.h"
#include "net/ppp/ipcp.h"
#include "net/ppp/lcp.h"

namespace net {

// The client's side of a PPP link: LCP, the login, then IPCP. Packets and ticks go in, packets come
// out. Each phase repeats its request every three seconds, ten times, and then fails.
class PppLink {
 public:
  PppLink(Credentials credentials, PppOutput::Sender send, RandomSource random);
  PppLink(const PppLink&) = delete;

  // Sends the first request. The peer's own are answered even before.
  void Open();

  // A protocol number and what follows it.
  void Receive(Bytes payload);

  // Twice a second.
  void Tick();

  // Ends the link with the failure of the phase that it is in.
  void Fail();

  bool IsUp() const { return phase_ == Phase::Up; }

  // InvalidParameter when the login has failed, Unsupported for another phase, else Success.
  Status failure() const { return failure_; }

  const PppAddresses& addresses() const { return ipcp_.addresses(); }

 private:
  enum class Phase { Establish, Authenticate, Network, Up, NotOpened, Failed };

  bool IsNegotiating() const { return phase_ < Phase::Up; }
  void Dispatch(PppProtocol protocol, const PppPacket& packet);
  void Advance();
  void Enter(Phase phase);
  void SendRequest();

  PppOutput output_;
  Lcp lcp_;
  Authentication authentication_;
  Ipcp ipcp_;
  Phase phase_ = Phase::NotOpened;
  Status failure_ = Status::Success;

  // Not cleared when a phase is entered again, so that no peer can keep the link going round.
  std::array<int, static_cast<size_t>(Phase::Up)> ticks_in_phase_{};
};

}  // namespace net
