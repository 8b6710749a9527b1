#pragma once

#include "platform/efi/network.h"

namespace net {

// The mask of a point-to-point link, which has no subnet.
inline constexpr efi::Ipv4Address kPointToPointMask{255, 255, 255, 255};

// Where the station stands once a lease, IPCP or the fixed settings have given it an address.
struct StationAddress {
  efi::Ipv4Address address;
  efi::Ipv4Address subnet_mask;
};

// Whether an address can be a host's on any network: a server to connect to, a name server, or
// the station's own. Not one of 0.0.0.0/8, which names this network and no host on it, not the
// limited broadcast address, not a loopback address, which would be the station itself, not a
// multicast group, and not one of the reserved 240.0.0.0/4.
bool IsHostAddress(const efi::Ipv4Address& address);

// Whether the station may take the address as its own: a host's, and neither the network address
// nor the broadcast address of its subnet.
bool IsHostAddress(const StationAddress& station);

// Whether another host, which the station is to reach, can have the address: a host's, not the
// station's own, and not the network or broadcast address of the station's subnet.
bool IsHostAddress(const efi::Ipv4Address& address, const StationAddress& station);

}  // namespace net
