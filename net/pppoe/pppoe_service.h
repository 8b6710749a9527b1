#pragma once

#include "net/interfaces.h"
#include "net/pppoe/frame_port.h"
#include "net/pppoe/pppoe_dialer.h"
#include "platform/protocols/pppoe_data.h"

namespace net {

// Runs a dialer on a network controller. The dialer lives at callback priority, where frames and
// ticks reach it, so it goes on answering the concentrator while the caller does other things.
class PppoeService {
 public:
  // `data` is installed as a protocol with the first session, and must outlive that.
  explicit PppoeService(PppoeSessionProtocol& data);
  ~PppoeService();

  // After a failure of either, everything is released as by Stop.
  Status Init(efi::Handle controller, const PppoeConfig& config);
  Status Discovery();

  // Brings up PPP and publishes the session. InvalidParameter when the login is refused.
  Result<PppAddresses> Session();

  // Hangs up, withdraws the session and wipes the password.
  Status Stop();

 private:
  Status OpenChildren(efi::Handle controller);
  Status StartDiscovery();
  void Receive(Bytes frame);
  void Tick();
  void WithdrawFailedSession();
  void WaitWhile(const std::function<bool()>& busy);
  Status InstallPppoeData();

  PppoeSessionProtocol& data_;
  std::optional<PppoeDialer> dialer_;
  Event timer_;

  // The concentrator may end a session with a discovery frame, so both are heard throughout.
  FramePort discovery_port_;
  FramePort session_port_;
  ServiceChild<efi::Ip4Protocol> ip_;
};

}  // namespace net
