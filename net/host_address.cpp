#include "net/host_address.h"

namespace net {
namespace {

constexpr uint8_t kThisNetwork = 0;
constexpr uint8_t kLoopbackNetwork = 127;
// Above it lie the multicast groups, then the reserved block with the limited broadcast address.
constexpr uint8_t kFirstMulticast = 224;

// Subnets of /31 and /32 have no network and no broadcast address: every address is a host's.
constexpr uint32_t kSmallestSubnetWithBroadcast = 3;

uint32_t AsNumber(const efi::Ipv4Address& address) {
  return uint32_t{address[0]} << 24 | uint32_t{address[1]} << 16 | uint32_t{address[2]} << 8 |
         address[3];
}

bool IsNetworkOrBroadcast(const efi::Ipv4Address& address, const efi::Ipv4Address& subnet_mask) {
  const uint32_t host_bits = ~AsNumber(subnet_mask);
  if (host_bits < kSmallestSubnetWithBroadcast) return false;
  const uint32_t host = AsNumber(address) & host_bits;
  return host == 0 || host == host_bits;
}

}  // namespace

bool IsHostAddress(const efi::Ipv4Address& address) {
  const uint8_t first = address[0];
  return first != kThisNetwork && first != kLoopbackNetwork && first < kFirstMulticast;
}

bool IsHostAddress(const StationAddress& station) {
  return IsHostAddress(station.address) &&
         !IsNetworkOrBroadcast(station.address, station.subnet_mask);
}

bool IsHostAddress(const efi::Ipv4Address& address, const StationAddress& station) {
  if (!IsHostAddress(address) || address == station.address) return false;
  const uint32_t mask = AsNumber(station.subnet_mask);
  const bool on_subnet = (AsNumber(address) & mask) == (AsNumber(station.address) & mask);
  return !on_subnet || !IsNetworkOrBroadcast(address, station.subnet_mask);
}

}  // namespace net
