#pragma once

#include "platform/efi/network.h"

namespace net {

// Whether an address can be a host's on the network: a server to connect to, a name server, or
// the station's own. Not 0.0.0.0, which names no host, not the limited broadcast address, not a
// loopback address, which would be the station itself, and not a multicast group.
bool IsHostAddress(const efi::Ipv4Address& address);

}  // namespace net
