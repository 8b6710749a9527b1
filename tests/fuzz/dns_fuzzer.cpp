#include <cstdlib>

#include "net/dns/dns_query.h"
#include "net/host_address.h"
#include "tests/fuzz/network_fuzzing.h"

// On a subnet whose own, network and broadcast addresses a record may name as well.
constexpr net::StationAddress kStation{{192, 168, 1, 50}, {255, 255, 255, 0}};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  const net::DnsReply reply = net::DnsQuery::For("a.b", 0x1234)->Read({data, size}, kStation);
  if (reply.IsAccepted() && !net::IsHostAddress(reply.address, kStation)) std::abort();
  return 0;
}
