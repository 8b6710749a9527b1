#pragma once

#include <list>
#include <memory>

#include "platform/efi/dhcp4.h"
#include "platform/ethernet.h"
#include "tests/host/net/fake_internet.h"

namespace fake {

// A network controller with the standard stack on it, as its callers see it. UDP and TCP go
// straight to the Internet, given a route; only Managed Network children deal in frames.
class NetworkController {
 public:
  static constexpr EthernetAddress kAddress{2, 0, 0, 0, 0, 1};
  static constexpr efi::Ipv4Address kLeasedAddress{192, 168, 1, 50};
  static constexpr efi::Ipv4Address kMask{255, 255, 255, 0};
  static constexpr efi::Ipv4Address kRouter{192, 168, 1, 1};

  struct Child;

  explicit NetworkController(Internet& internet);
  ~NetworkController();

  // Again after a power cycle.
  void Plug();

  efi::Handle handle() const { return handle_; }
  size_t child_count() const { return children_.size(); }

  // A frame arrives from the cable.
  void Deliver(Bytes frame);

  Internet& internet;
  std::function<void(Bytes)> on_transmit;

  // What a DHCP exchange ends in; nothing when no server answers.
  std::optional<efi::Dhcp4State> dhcp_outcome = efi::Dhcp4State::Bound;
  efi::Dhcp4State dhcp_state = efi::Dhcp4State::Stopped;
  ByteVector dhcp_options;
  // What the DHCP server gives.
  efi::Ipv4Address leased_address = kLeasedAddress;

  // The station address of the latest TCP connection.
  efi::Ipv4Address tcp_station{};
  // The server of every TCP connection tried, whether it answers or not.
  std::vector<efi::Ipv4Address> tcp_remotes;

 private:
  struct Binding;

  template <typename ChildType, typename Protocol>
  void AddService();

  efi::Handle handle_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::list<std::unique_ptr<Child>> children_;
};

}  // namespace fake
