#pragma once

#include <memory>

#include "net/pppoe/pppoe_frame.h"
#include "net/stack/completion.h"
#include "net/stack/service_child.h"
#include "platform/efi/managed_network.h"

namespace net {

// Sends Ethernet frames and receives those of one type, through a Managed Network child.
class FramePort {
 public:
  FramePort();
  ~FramePort();

  Status Open(efi::Handle controller, uint16_t ether_type);
  const EthernetAddress& address() const { return address_; }

  // From now on `on_frame` is called in the background, at callback priority.
  Status Listen(std::function<void(Bytes)> on_frame);
  bool IsListening() const { return on_frame_ != nullptr; }

  void Send(OutgoingFrame frame);
  void Close();

 private:
  struct Transmission;

  Status StartReceive();
  void FrameReceived();

  EthernetAddress address_{};
  std::function<void(Bytes)> on_frame_;
  Event arrival_;
  efi::IoToken<efi::ManagedNetworkReceiveData> receive_token_{};
  std::vector<std::unique_ptr<Transmission>> transmissions_;
  ServiceChild<efi::ManagedNetworkProtocol> mnp_;
};

}  // namespace net
