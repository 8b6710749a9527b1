#pragma once

#include "net/debug_print.h"
#include "net/stack/service_child.h"
#include "platform/result.h"

namespace net {

// The two ends of a UDP or TCP exchange.
struct Endpoints {
  efi::Ipv4Address station;
  efi::Ipv4Address subnet_mask;
  efi::Ipv4Address remote;
};

// Gives a UDP or TCP child those routes that have a gateway.
template <typename Protocol>
Status AddRoutes(const ServiceChild<Protocol>& child, const efi::Ip4IpConfigData& routes,
                 std::string_view failure_line) {
  NetDebugPrint("RouteTableSize=%x\n", routes.RouteTableSize);
  for (uint32_t index = 0; index < routes.RouteTableSize; ++index) {
    const auto& [subnet, mask, gateway] = routes.RouteTable[index];
    if (IsAllZero(gateway)) continue;
    const Status status = child.Call(&Protocol::Routes, false, &subnet, &mask, &gateway);
    NetDebugPrint("SubnetAddress[%x]=%x\n", index, LoadUnsigned(subnet));
    NetDebugPrint("SubnetMask[%x]=%x\n", index, LoadUnsigned(mask));
    NetDebugPrint("GatewayAddress[%x]=%x\n", index, LoadUnsigned(gateway));
    RETURN_IF_ERROR(LogFailure(failure_line, status));
  }
  return Status::Success;
}

}  // namespace net
