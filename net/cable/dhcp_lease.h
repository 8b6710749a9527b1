#pragma once

#include "platform/efi/network.h"
#include "platform/result.h"

namespace net {

struct DhcpLease {
  efi::Ipv4Address address;
  efi::Ipv4Address subnet_mask;
  efi::Ipv4Address router;  // Zero when the server names none.
};

// The controller's lease, asking for one unless it holds one. Gives up after ten seconds.
Result<DhcpLease> ObtainLease(efi::Handle controller);

}  // namespace net
