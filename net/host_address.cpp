#include "net/host_address.h"

namespace net {
namespace {

constexpr uint8_t kLoopbackNetwork = 127;
constexpr uint8_t kFirstMulticast = 224;
constexpr uint8_t kLastMulticast = 239;

}  // namespace

bool IsHostAddress(const efi::Ipv4Address& address) {
  constexpr efi::Ipv4Address kUnspecified{0, 0, 0, 0};
  constexpr efi::Ipv4Address kBroadcast{255, 255, 255, 255};
  const uint8_t first = address[0];
  if (address == kUnspecified || address == kBroadcast) return false;
  if (first == kLoopbackNetwork) return false;
  return first < kFirstMulticast || first > kLastMulticast;
}

}  // namespace net
